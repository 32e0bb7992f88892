/*
 * A dialog around the working-table functions of the master-data exchange. On each show, the mode
 * and kind set by the caller choose the source: the own table for export, or a file the user picks
 * for import. QuelldatenAnzeigen converts and copies that source into the working table, and
 * listeFuellen mirrors the table as rows with check boxes. Each check-box change is written
 * straight back to the working table, so the table, not the list, holds the selection that
 * AusgewaehlteExportieren or AusgewaehlteImportieren process. angezeigt_ blocks select-all and
 * execute until a source has been loaded.
 */
#include "masterdata/stdatenexportform.h"

#include "core/dialogservice.h"
#include "core/pfade.h"
#include "masterdata/stammdatenaustausch.h"
#include "ui_stdatenexportform.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidgetItem>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// The old program's tables are ".DB" as often as ".db".
const QString kDateiFilter = u"Tamu - Stammdaten (*.db *.DB)"_s;
// Used both for each item's size hint and for the list's minimum height, so the two stay in step.
constexpr int kZeilenHoehe = 28;

// Paths are shown to the user with the platform's separators.
QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

} // namespace

TStDatenExportForm::TStDatenExportForm(QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TStDatenExportForm>())
{
    ui->setupUi(this);
    setModal(true);
    // Ten rows of 28 pixels visible, as designed.
    ui->DBCtrlGrid1->setMinimumHeight(10 * kZeilenHoehe + 2 * ui->DBCtrlGrid1->frameWidth());
    // itemChanged also fires when a check state changes, which is how a click reaches
    // zeileGeaendert.
    connect(ui->DBCtrlGrid1, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* eintrag) { zeileGeaendert(eintrag); });
    connect(ui->AlleButton, &QPushButton::clicked, this, [this] { AlleAuswaehlen(true); });
    connect(ui->KeineButton, &QPushButton::clicked, this, [this] { AlleAuswaehlen(false); });
    connect(ui->DateiButton, &QPushButton::clicked, this, [this] { ImportdateiWaehlen(); });
    connect(ui->AusfuehrenButton, &QPushButton::clicked, this, [this] { Ausfuehren(); });
    // Closing accepts the dialog; the caller can then read importiert().
    connect(ui->SchliessenButton, &QPushButton::clicked, this, &QDialog::accept);
}

TStDatenExportForm::~TStDatenExportForm() = default;

bool TStDatenExportForm::istImport() const
{
    return modus_ == u"Import"_s;
}

QString TStDatenExportForm::artText() const
{
    return art_ == Stammart::Patient ? u"Patientendaten"_s : u"Ärztedaten"_s;
}

QString TStDatenExportForm::tempVerzeichnis() const
{
    // Without a context, both directories are empty strings.
    return kontext_.verzeichnisse ? kontext_.verzeichnisse->TempVerzeichnis : QString();
}

QString TStDatenExportForm::stammdatenVerzeichnis() const
{
    return kontext_.parameter ? kontext_.parameter->StammdatenVerzeichnis : QString();
}

void TStDatenExportForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous show events, such as the window system restoring the window, leave the list and
    // selection as they are; only a show requested by the program resets the dialog.
    if (ereignis->spontaneous())
        return;
    // The import count starts from zero with each show.
    importiert_ = 0;
    setWindowTitle(artText() + (istImport() ? u" importieren"_s : u" exportieren"_s));
    ui->DateiButton->setVisible(istImport());
    ui->AusfuehrenButton->setText(istImport() ? u"&Importieren"_s : u"&Exportieren..."_s);
    angezeigt_ = false;
    ui->DBCtrlGrid1->clear();
    ui->QuelleLabel->clear();
    // Import asks for a file at once; if the user cancels, the list stays empty and angezeigt_
    // stays false.
    if (istImport())
        ImportdateiWaehlen();
    else
        QuelldatenAnzeigen(DateiImVerzeichnis(stammdatenVerzeichnis(), TabellenDatei(art_)));
}

void TStDatenExportForm::ImportdateiWaehlen()
{
    const QString titel = art_ == Stammart::Patient
                              ? u"Wählen Sie die zu importierende Datei mit Patientendaten aus"_s
                              : u"Wählen Sie die zu importierende Datei mit Ärztedaten aus"_s;
    const auto datei = dialogService().dateiOeffnen(titel, QString(), kDateiFilter);
    // A cancelled dialog or a file that no longer exists changes nothing, so an earlier list
    // stays.
    if (datei && QFileInfo::exists(*datei))
        QuelldatenAnzeigen(*datei);
}

bool TStDatenExportForm::QuelldatenAnzeigen(const QString& datei)
{
    // This check comes before anything is cleared, so a missing file keeps the current list.
    if (!QFileInfo::exists(datei)) {
        FehlerMeldung(u"Die Quelldatei \""_s + Nativ(datei) + u"\" existiert nicht."_s);
        return false;
    }
    // From here on, any failure leaves an empty list with angezeigt_ false, never the list of an
    // older source.
    angezeigt_ = false;
    ui->DBCtrlGrid1->clear();
    ui->QuelleLabel->clear();
    QString fehler;
    const auto quelle = QuelleLesbarMachen(datei, tempVerzeichnis(), &fehler);
    if (!quelle) {
        FehlerMeldung(u"Die Datei \""_s + Nativ(datei) + u"\" kann nicht gelesen werden:\n"_s +
                      fehler);
        return false;
    }
    // Each failing step has its own message; Keiner falls through to filling the list.
    switch (ArbeitsTabelleFuellen(art_, *quelle, modus_, tempVerzeichnis())) {
    case QuellFehler::Spalten:
        FehlerMeldung(u"In der Datei \""_s + Nativ(datei) +
                      u"\" sind nicht die erforderlichen Daten vorhanden."_s);
        return false;
    case QuellFehler::Kopie:
        FehlerMeldung(u"Datenfehler beim Erstellen einer temporären Datei."_s);
        return false;
    case QuellFehler::Feld:
        FehlerMeldung(u"Datenfehler beim Hinzufügen eines Feldes zu der temporären Datei."_s);
        return false;
    case QuellFehler::Keiner:
        break;
    }
    ui->QuelleLabel->setText(u"Quelle: "_s + Nativ(datei));
    angezeigt_ = true;
    listeFuellen();
    return true;
}

void TStDatenExportForm::listeFuellen()
{
    // Blocks itemChanged while items are created and their check states set; otherwise every row
    // would be written back to the table.
    const QSignalBlocker sperre(ui->DBCtrlGrid1);
    ui->DBCtrlGrid1->clear();
    // If the working table cannot be read, the list simply stays empty.
    const auto zeilen = ArbeitsZeilenLesen(art_, modus_, tempVerzeichnis());
    if (!zeilen)
        return;
    for (const auto& z : *zeilen) {
        // List row i is working-table row i, the 0-based index that ZeileAuswaehlen expects. Texts
        // are cut at 400 characters.
        auto* eintrag = new QListWidgetItem(z.text.left(400), ui->DBCtrlGrid1);
        eintrag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(z.ausgewaehlt ? Qt::Checked : Qt::Unchecked);
        eintrag->setSizeHint(QSize(0, kZeilenHoehe));
    }
}

void TStDatenExportForm::zeileGeaendert(QListWidgetItem* eintrag)
{
    const int zeile = ui->DBCtrlGrid1->row(eintrag);
    const bool ja = eintrag->checkState() == Qt::Checked;
    if (!ZeileAuswaehlen(modus_, tempVerzeichnis(), zeile, ja)) {
        FehlerMeldung(u"Die Auswahl kann in der temporären Datei nicht gespeichert werden."_s);
        // After a failed write the list is rebuilt from the table, so the check box returns to the
        // stored state.
        listeFuellen();
    }
}

void TStDatenExportForm::AlleAuswaehlen(bool ja)
{
    // Does nothing until a source has been listed.
    if (!angezeigt_)
        return;
    if (!tamu::AlleAuswaehlen(modus_, tempVerzeichnis(), ja))
        FehlerMeldung(u"Die Auswahl kann in der temporären Datei nicht gespeichert werden."_s);
    // The list is rebuilt even after a failure, so the check boxes show what the table holds.
    listeFuellen();
}

void TStDatenExportForm::Ausfuehren()
{
    if (!angezeigt_)
        return;
    int gewaehlt = 0;
    // The ticks in the list are counted only to refuse an empty run; the rows actually processed
    // are taken from the working table.
    for (int i = 0; i < ui->DBCtrlGrid1->count(); ++i)
        gewaehlt += ui->DBCtrlGrid1->item(i)->checkState() == Qt::Checked;
    if (gewaehlt == 0) {
        InfoMeldung(u"Bitte wählen Sie zuerst die Zeilen aus, die "_s +
                    (istImport() ? u"importiert"_s : u"exportiert"_s) + u" werden sollen."_s);
        return;
    }
    if (istImport())
        Importieren();
    else
        Exportieren();
}

void TStDatenExportForm::Exportieren()
{
    const QString vorschlag =
        MitTrenner(QDir::homePath()) +
        (art_ == Stammart::Patient ? u"Patienten-Export.db"_s : u"Aerzte-Export.db"_s);
    auto ziel = dialogService().dateiSpeichern(u"Ausgewählte "_s + artText() + u" exportieren"_s,
                                               vorschlag, kDateiFilter);
    if (!ziel || ziel->trimmed().isEmpty())
        return;
    QString pfad = *ziel;
    // A name without a suffix gets ".db", so "Liste" becomes "Liste.db".
    if (QFileInfo(pfad).suffix().isEmpty())
        pfad += u".db"_s;
    // Never over one of the program's own tables.
    const QFileInfo info(pfad);
    // True when the target's directory equals the given one; an empty directory, as with a missing
    // context, never matches.
    const auto in = [&info](const QString& verzeichnis) {
        return !verzeichnis.isEmpty() && QDir(info.absolutePath()) == QDir(verzeichnis);
    };
    // The target is refused only when it lies in the master-data or temp directory and its name
    // matches one of the program's tables, ignoring case; "patienten.db" in the master-data
    // directory is one example.
    if ((in(stammdatenVerzeichnis()) || in(tempVerzeichnis())) &&
        QStringList({u"Patienten.DB"_s, u"Aerzte.DB"_s, u"Befunde.DB"_s, u"Eintraege.DB"_s,
                     u"StandardEintr.DB"_s, u"Export.db"_s, u"Import.db"_s})
            .contains(info.fileName(), Qt::CaseInsensitive)) {
        FehlerMeldung(u"In die Tabelle \""_s + Nativ(pfad) +
                      u"\" des Programms kann nicht exportiert werden. Bitte wählen Sie einen "
                      "anderen Dateinamen."_s);
        return;
    }
    QString fehler;
    const auto anzahl = AusgewaehlteExportieren(modus_, tempVerzeichnis(), pfad, &fehler);
    if (!anzahl) {
        FehlerMeldung(u"Die Daten konnten nicht in die Datei \""_s + Nativ(pfad) +
                      u"\" exportiert werden.\n"_s + fehler);
        return;
    }
    // One row reads "1 Patient" and three rows read "3 Patienten"; Arzt and Ärzte work the same
    // way.
    InfoMeldung(u"Es wurden %1 %2 in die Datei \"%3\" exportiert."_s.arg(*anzahl).arg(
        art_ == Stammart::Patient ? (*anzahl == 1 ? u"Patient"_s : u"Patienten"_s)
                                  : (*anzahl == 1 ? u"Arzt"_s : u"Ärzte"_s),
        Nativ(pfad)));
}

void TStDatenExportForm::Importieren()
{
    const QString frage =
        art_ == Stammart::Patient
            ? u"Sollen die ausgewählten Patienten in die eigenen Patientendaten übernommen werden?"_s
            : u"Sollen die ausgewählten Ärzte in die eigenen Ärztedaten übernommen werden?"_s;
    if (Frage(frage, Knoepfe::JaNein) != Antwort::Ja)
        return;
    QString fehler;
    const auto anzahl =
        AusgewaehlteImportieren(art_, modus_, tempVerzeichnis(), stammdatenVerzeichnis(), &fehler);
    if (!anzahl) {
        // The message says nothing was changed, in line with the all-or-nothing import.
        FehlerMeldung(u"Die Daten konnten nicht importiert werden; es wurde nichts geändert.\n"_s +
                      fehler);
        return;
    }
    // Adds up over all imports since the dialog was shown; the caller reads the total through
    // importiert().
    importiert_ += *anzahl;
    InfoMeldung(u"Es wurden %1 %2 importiert."_s.arg(*anzahl).arg(
        art_ == Stammart::Patient ? (*anzahl == 1 ? u"Patient"_s : u"Patienten"_s)
                                  : (*anzahl == 1 ? u"Arzt"_s : u"Ärzte"_s)));
}

} // namespace tamu
