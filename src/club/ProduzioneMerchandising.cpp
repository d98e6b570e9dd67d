/*
 * Prices merchandise batches from two fixed tables, describes each article, sums its production
 * and sales rows, and records a new production. The description, the screen's batch label and
 * ProduciMerchandising all use LottoProduzione, so a batch's pieces and cost come from a single
 * table. A production writes its cost row and its ledger entry together in one transaction.
 */
#include "club/ProduzioneMerchandising.h"

#include "aftermath/Merchandising.h"
#include "core/Contesto.h"
#include "core/Finanze.h"
#include "core/Messaggi.h"
#include "platform/base/Diagnostica.h"
#include "platform/base/Formato.h"

namespace corvana {

namespace {
bool articoloValido(int articolo) { return articolo >= 1 && articolo <= kArticoli; }
bool lottoValido(int lotto) { return lotto >= 1 && lotto <= kLotti; }
}  // namespace

LottoMerchandising LottoProduzione(int articolo, int lotto) {
    static constexpr int quantita[kLotti] = {100, 250, 500, 1000};
    // Rows are batches and columns are articles: article 3 in batch 2 costs 27 euro a piece, so
    // 250 pieces cost 6,750 euro.
    static constexpr double unitario[kLotti][kArticoli] = {{7, 5, 30, 12}, {6, 4.5, 27, 11}, {5, 4, 23, 9}, {4, 3, 16, 7}};
    // A batch of 0 pieces is how callers recognise an invalid pair.
    if (!articoloValido(articolo) || !lottoValido(lotto)) return {};
    return {quantita[lotto - 1], unitario[lotto - 1][articolo - 1]};
}

int LottoVicino(int lotto, int passo) {
    const int nuovo = lotto + passo;
    // A step that would leave the range 1–4 keeps the current batch, so the arrows stop at either
    // end.
    return lottoValido(nuovo) ? nuovo : lotto;
}

QString DescrizioneArticolo(int articolo) {
    static const char* nomi[kArticoli] = {"Sciarpa", "Polsino", "Divisa Ufficiale", "Cappellino"};
    if (!articoloValido(articolo)) return {};
    return QString::fromUtf8(nomi[articolo - 1]) + QStringLiteral(" (prezzo di vendita: ") + FormatoNumero(PrezzoArticolo(articolo)) +
           QStringLiteral(" €)");
}

SituazioneArticolo CaricaArticolo(int articolo) {
    SituazioneArticolo s;
    Cursore c = DbSav().query(QStringLiteral("SELECT Segno, SUM(Importo), SUM(Qta) FROM %1 WHERE Tipo = ? GROUP BY Segno").arg(TabMerch()),
                              {QString::number(articolo)});
    while (c.next()) {
        // Signs are compared trimmed and upper-cased. Rows with any other sign are ignored, and an
        // article with no rows reads all zeros.
        const QString segno = c.valore(0).toString().trimmed().toUpper();
        if (segno == QLatin1String("C")) {
            s.costo = c.valore(1).toDouble();
            s.prodotti = c.valore(2).toDouble();
        } else if (segno == QLatin1String("R")) {
            s.ricavi = c.valore(1).toDouble();
            s.venduti = c.valore(2).toDouble();
        }
    }
    return s;
}

bool ProduciMerchandising(int articolo, int lotto) {
    const LottoMerchandising l = LottoProduzione(articolo, lotto);
    // The pair is checked before the question, so the user is never asked about an invalid batch.
    if (l.quantita == 0) {
        qCWarning(logSocieta, "Merchandising: articolo %d o lotto %d inesistente, nessuna produzione", articolo, lotto);
        return false;
    }
    MostraMessaggio(QStringLiteral("Confermi la produzione dell'articolo?"), QStringLiteral("MercSiNo"), QStringLiteral("Merchandising"));
    if (ctx().RispostaMsg != QLatin1String("SI")) return false;
    Database& db = DbSav();
    Transazione t(db);
    db.exec(QStringLiteral("INSERT INTO %1 (Tipo, Segno, Importo, Qta) VALUES (?, 'C', ?, ?)").arg(TabMerch()),
            {QString::number(articolo), l.costo(), l.quantita});
    // The merch row keeps euro, while the ledger keeps thousands with expenses negative: 6,750
    // euro is booked as −6.75.
    RegistraMovimento(QStringLiteral("Produz. Merchandising"), -l.costo() / 1000);
    t.conferma();
    return true;
}

}  // namespace corvana
