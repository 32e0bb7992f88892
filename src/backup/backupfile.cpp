/*
 * Public entry points of the backup class and the run-state helpers that its two private workers
 * share. Backup hands sichern either an archive path or a device. Restore and Pruefen both call
 * lesen, and the fourth argument decides whether files are written; Pruefen may also collect the
 * entries. laufBeginnen resets the per-run state. fortschritt, fehlerSetzen and
 * naechsteDiskAnfordern can each clear weiter_ and so end a run, and fehlerMelden reports the
 * first recorded error through OnError or, without a handler, a dialog.
 */
#include "backup/backupfile.h"

#include "backup/blockpacker.h"
#include "core/dialogservice.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString FehlerText(int fehler)
{
    // Any code not listed here, beKeiner included, gives an empty string.
    switch (fehler) {
    case beDateiLesen:
        return u"Cannot read file"_s;
    case beUeberschreiben:
        return u"Overwriting file failed"_s;
    case beArchivLesen:
        return u"Cannot read archive"_s;
    case beArchivSchreiben:
        return u"Cannot write to archive"_s;
    case beArchivTyp:
        return u"Invalid archive type"_s;
    case beKompression:
        return u"Compression error"_s;
    case beDateiListe:
        return u"Cannot create temporary file to save the file IDs"_s;
    default:
        return {};
    }
}

TBackupFile::TBackupFile() = default;

void TBackupFile::SetBackupMode(TBackupMode modus)
{
    backupMode_ = modus;
    // Going back to bmAll does not switch SetArchiveFlag off again.
    if (modus == TBackupMode::bmIncremental)
        SetArchiveFlag = true;
}

bool TBackupFile::Backup(const QStringList& dateiMuster, const QString& archiv)
{
    // A null device tells sichern to write to the named archive; the device overload passes an
    // empty name instead.
    return sichern(dateiMuster, archiv, nullptr);
}

bool TBackupFile::Backup(const QStringList& dateiMuster, QIODevice& strom)
{
    return sichern(dateiMuster, {}, &strom);
}

bool TBackupFile::Restore(const QString& archiv, const QString& zielVerzeichnis)
{
    // True makes lesen write the files; Pruefen passes false and an empty target.
    return lesen(archiv, nullptr, zielVerzeichnis, true, nullptr);
}

bool TBackupFile::Restore(QIODevice& strom, const QString& zielVerzeichnis)
{
    return lesen({}, &strom, zielVerzeichnis, true, nullptr);
}

bool TBackupFile::Pruefen(const QString& archiv, std::vector<TArchivEintrag>* inhalt)
{
    return lesen(archiv, nullptr, {}, false, inhalt);
}

bool TBackupFile::Pruefen(QIODevice& strom, std::vector<TArchivEintrag>* inhalt)
{
    return lesen({}, &strom, {}, false, inhalt);
}

// Clears every field that the accessors report, so nothing from the previous run is seen as a
// result of the next.
void TBackupFile::laufBeginnen()
{
    weiter_ = true;
    fehler_ = 0;
    abbruch_.reset();
    beschreibung_.clear();
    dateien_ = 0;
    gesamt_ = 0;
    erledigt_ = 0;
    aktuelleDatei_.clear();
    titel_.clear();
}

void TBackupFile::fortschritt(const QString& datei, int prozent)
{
    if (!OnProgress)
        return;
    // Example: erledigt_ 3000 of gesamt_ 8000 gives lround(37.5) = 38; with gesamt_ 0 the -1 stays
    // and is clamped to 0.
    if (prozent < 0 && gesamt_ > 0)
        prozent = static_cast<int>(std::lround(double(erledigt_) * 100.0 / double(gesamt_)));
    prozent = std::clamp(prozent, 0, 100);
    bool weiter = true;
    OnProgress(*this, datei, prozent, weiter);
    // A handler can only stop a run; a run that is already stopped is never resumed here.
    if (!weiter)
        weiter_ = false;
}

void TBackupFile::fehlerSetzen(int fehler)
{
    // Only the first error code is kept, but every later call still stops the run.
    if (fehler_ == 0)
        fehler_ = fehler;
    weiter_ = false;
}

void TBackupFile::beschreiben(const QString& text)
{
    if (beschreibung_.isEmpty())
        beschreibung_ = text;
}

void TBackupFile::fehlerMelden()
{
    if (fehler_ == 0)
        return;
    if (OnError)
        OnError(*this, fehler_, FehlerText(fehler_));
    else
        FehlerMeldung(FehlerText(fehler_));
}

bool TBackupFile::naechsteDiskAnfordern(int nummer)
{
    bool weiter = true;
    if (OnNeedDisk) {
        // The disk number is narrowed to 16 bits for the handler.
        OnNeedDisk(*this, static_cast<std::uint16_t>(nummer), weiter);
    } else {
        const QString text = u"Please insert disk %1 and click OK to continue."_s.arg(nummer);
        weiter = dialogService().meldung(MeldungsArt::Information, text, Knoepfe::OkAbbrechen,
                                         QCoreApplication::applicationName()) == Antwort::Ok;
    }
    if (!weiter)
        weiter_ = false;
    // Returns weiter_, not the answer, so a run that is already stopped stays stopped even after
    // OK.
    return weiter_;
}

int TBackupFile::threadAnzahl() const
{
    // Threads of 0 or below means the core count as GeordneteArbeit bounds it.
    return Threads > 0 ? Threads : GeordneteArbeit::StandardThreads();
}

int TBackupFile::zlibLevel() const
{
    switch (CompressionLevel) {
    case TCompressionLevel::clFastest:
        return Z_BEST_SPEED;
    case TCompressionLevel::clNone:
        return Z_NO_COMPRESSION;
    case TCompressionLevel::clDefault:
        return Z_DEFAULT_COMPRESSION;
    case TCompressionLevel::clMax:
        return Z_BEST_COMPRESSION;
    }
    // Any value outside the four enumerators gets the fastest level.
    return Z_BEST_SPEED;
}

} // namespace tamu
