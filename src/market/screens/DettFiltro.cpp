/*
 * Builds a modal checklist dialog for one filter, either a band family or a class family, with one
 * clickable box and one label per entry. Each box keeps its state in its tag. spuntate reads those
 * tags back in order, and didascalia turns them into a caption through the matching family.
 * conferma accepts band choices only when they are contiguous.
 */
#include "market/screens/DettFiltro.h"

#include "core/Messaggi.h"
#include "frame/screens/Schermi.h"
#include "platform/ui/Bordo.h"
#include "platform/ui/Immagine.h"
#include "platform/ui/Modale.h"

#include <QLabel>
#include <QStringList>

namespace corvana {

namespace dettfiltro {
namespace {
constexpr int kRiga = 26;
}  // namespace
}  // namespace dettfiltro

// The dialog is parented to the opener's top-level window, drawn frameless, and titled after the
// opening screen.
DettFiltro::DettFiltro(FamigliaFasce f, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint), fasce_(f) {
    // a window of the screen that opens it, over the main window: told under its title
    if (parent) ImpostaTitolo(this, TitoloDelloSchermo(parent));
    QStringList righe;
    for (const Fascia& b : Fasce(f)) righe << b.testo;
    // Indexed by f's underlying value, so this array's order must follow FamigliaFasce's.
    const char* nomi[] = {"DettForza", "DettEta", "DettStip"};
    costruisci(QLatin1String(nomi[static_cast<int>(f)]), righe);
}

// fasce_ stays empty here, which is how didascalia and conferma tell class lists from band lists.
DettFiltro::DettFiltro(FamigliaClassi f, QWidget* parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::FramelessWindowHint), classi_(f) {
    // a window of the screen that opens it, over the main window: told under its title
    if (parent) ImpostaTitolo(this, TitoloDelloSchermo(parent));
    QStringList righe;
    for (const Classe& c : Classi(f)) righe << c.testo;
    costruisci(f == FamigliaClassi::Ruolo ? QStringLiteral("DettRuolo") : QStringLiteral("DettNazionalita"), righe);
}

void DettFiltro::costruisci(const QString& nome, const QStringList& righe) {
    setObjectName(nome);
    setModal(true);
    // The height grows with the entries: 5 rows give 24 + 5 * 26 + 56 = 210 pixels, leaving room
    // for the button placed 48 pixels above the bottom.
    setFixedSize(200, 24 + static_cast<int>(righe.size()) * dettfiltro::kRiga + 56);
    SfondoSchermo(this, QStringLiteral("Graphics\\Form\\DettFiltro.gif"));
    for (int i = 0; i < righe.size(); ++i) {
        auto* c = new Immagine(this);
        c->setObjectName(QStringLiteral("chk%1").arg(i));
        c->setGeometry(20, 16 + i * dettfiltro::kRiga, 20, 20);
        c->setCursor(Qt::PointingHandCursor);
        // Every box starts unchecked with tag "0"; spuntate counts a box as checked only when its
        // tag is "1".
        c->impostaTag(QStringLiteral("0"));
        ImpostaCheck(c, false, false);
        Collega(c, &Immagine::cliccato, this, [c] { ImpostaCheck(c, true, false); });
        chk.push_back(c);
        auto* l = new QLabel(righe[i], this);
        l->setGeometry(50, 16 + i * dettfiltro::kRiga, 140, 20);
        l->setStyleSheet(QStringLiteral("color: white;"));
    }
    Image1 = NuovoPulsante(this, "Image1", "Effettua.gif", QRect(31, height() - 48, 138, 36));
    Collega(Image1, &Immagine::cliccato, this, &DettFiltro::conferma);
}

std::vector<bool> DettFiltro::spuntate() const {
    std::vector<bool> v;
    for (const Immagine* c : chk) v.push_back(c->tag() == QLatin1String("1"));
    return v;
}

QString DettFiltro::didascalia() const { return fasce_ ? DidascaliaFasce(*fasce_, spuntate()) : DidascaliaClassi(classi_, spuntate()); }

void DettFiltro::conferma() {
    // Only band lists are checked for contiguity; class lists accept any combination, including
    // none.
    if (fasce_ && !FasceContigue(spuntate())) {
        // the dialog stays open with its boxes as they are
        MostraMessaggio(QString::fromUtf8("Selezione non valida! Il criterio non può essere discontinuo!"), QStringLiteral("att"),
                        TitoloFasce(*fasce_));
        return;
    }
    accept();
}

}  // namespace corvana
