#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace tamu {

// What the backup and restore operations need of the main window. The main
// window owns the directories and the report being edited; it fills this in
// and passes it to every call.
struct SicherungsKontext {
    // StammdatenVerzeichnis: every table; the target of a restore.
    QString stammdatenVerzeichnis;
    // PrgDatenVerzeichnis: settings files, Felder.db, templates (*.doc).
    QString prgDatenVerzeichnis;
    // ParameterDatei: "SaveCopyVerz" is read from it before every backup
    // and restore.
    QString parameterDatei;
    // SicherungsVerzeichnis as the main window knows it; used only when the
    // settings file names none.
    QString sicherungsVerzeichnis;
    // Parent of the progress dialog; may be null.
    QWidget* elternfenster = nullptr;

    // FragenObSpeichern: false when the user cancelled or saving failed.
    std::function<bool()> fragenObSpeichern;
    // BefundNeuActionExecute: the restore starts an empty report.
    std::function<void()> befundNeu;
    // Opens the options dialog modally on its page "Sicherheitskopien" with
    // the focus in SaveCopyVerzEdit; called when the backup directory is
    // missing, "SaveCopyVerz" is read again afterwards.
    std::function<void()> sicherungsEinstellungenZeigen;
    // Told every time "SaveCopyVerz" has been read, so that the main window
    // keeps SicherungsVerzeichnis current.
    std::function<void(const QString&)> sicherungsVerzeichnisGelesen;

    // Today, for the archive names; invalid means the current date.
    QDate heute;
};

// Writes the data directory, the templates, the field catalogue and both
// settings files into one archive. mitDialog: the user confirms or changes
// SicherungsVerzeichnis + dateiName in the save dialog titled titel and is
// told of the success; without: the archive goes silently to
// SicherungsVerzeichnis + dateiName. Every failure has been reported when
// it returns false; a cancelled save dialog returns false without a word.
// Only the name part of dateiName is used.
// Callers: the backup action, the restore (safety copy) and the automatic
// backup at start (with dialog, "Sicherheitskopie der Daten erstellen"; it
// writes "LetzteSicherheitskopie" itself on success).
bool DatenSichern(const SicherungsKontext& kontext, bool mitDialog, const QString& dateiName,
                  const QString& titel);

// SicherheitskopieErstellenAction ("Sicherheitskopie erstellen", Ctrl+I):
// backup with dialog to "yymmdd.tmu"; on success "LetzteSicherheitskopie"
// becomes today.
void SicherheitskopieErstellenActionExecute(const SicherungsKontext& kontext);

// AusSicherheitskopieWiederherstellenAction ("Wiederherstellen",
// Ctrl+Alt+I): asks to save the report, starts an empty one, asks for
// confirmation and the archive, writes a safety copy
// ("altyymmdd.tmu", "altyymmdd_2.tmu", ...) and restores the archive over
// the current data. The restore is all or nothing: a damaged archive
// changes no file. Settings are not re-read afterwards.
void AusSicherheitskopieWiederherstellenActionExecute(const SicherungsKontext& kontext);

// The redirect rule of the restore: settings files ("DUZER.INI",
// "LOGOP.INI", "DRFORM14.INI"), templates (*.doc) and "FELDER.*" go to
// PrgDatenVerzeichnis, everything else stays where filename says.
void TF_RestoreFile(const QString& stammdatenVerzeichnis, const QString& prgDatenVerzeichnis,
                    QString& filename);

// The first free name of the day's safety copy in verzeichnis:
// "alt091209.tmu", then "alt091209_2.tmu", "alt091209_3.tmu", ...
QString SicherheitskopieName(const QString& verzeichnis, const QDate& heute);

// The file patterns of every backup, in order.
QStringList SicherungsMuster(const SicherungsKontext& kontext);

} // namespace tamu
