#pragma once
// Today's date and time for the game (the save stamp). Tests may fix it.
#include <QDateTime>
#include <optional>

namespace corvana {
QDateTime Adesso();
void ImpostaAdesso(std::optional<QDateTime> fisso);
}
