#pragma once
// Settings rows of the career's Tab_ table (four text columns Chiave, Valore,
// Formula, Descr): the small helpers every keeper of a family uses.
#include "platform/db/Valore.h"

#include <QString>

namespace corvana {

// A number as the settings rows store it: plain text with a point for the
// decimals and no exponent for ordinary values ("800", "712.5", "-3").
QString TestoNumero(double valore);

// Adds one row to the loaded career's Tab_. A Null or Empty value leaves the
// column without a value.
void AggiungiImpostazione(const QString& chiave, const Valore& valore, const Valore& formula = Valore(), const Valore& descr = Valore());

}  // namespace corvana
