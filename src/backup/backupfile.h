#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace tamu {

enum class TBackupMode { bmAll, bmIncremental };
enum class TCompressionLevel { clFastest, clNone, clDefault, clMax };
enum class TRestoreMode { rmAll, rmNoOverwrite, rmNewer, rmExisting, rmExistingNewer };

class TBackupFile;

// Percent runs from 0 to 100; setting weiter to false stops the run.
using TProgressEvent =
    std::function<void(TBackupFile& sender, const QString& filename, int percent, bool& weiter)>;
using TNeedDiskEvent = std::function<void(TBackupFile& sender, std::uint16_t diskId, bool& weiter)>;
// May change the target path and the decision; fa is the stored packed date.
using TRestoreFileEvent =
    std::function<void(TBackupFile& sender, QString& filename, std::int32_t fa, bool& doRestore)>;
// Called with the restored file still open.
using TFileRestoredEvent =
    std::function<void(TBackupFile& sender, const QString& filename, QIODevice& stream)>;
using TBackupErrorEvent =
    std::function<void(TBackupFile& sender, int error, const QString& errString)>;

// Error codes of a run (Fehler()).
enum TBackupFehler : int {
    beKeiner = 0,
    beDateiLesen = 1,      // "Cannot read file"
    beUeberschreiben = 2,  // "Overwriting file failed" (not used)
    beArchivLesen = 3,     // "Cannot read archive" (raised, see Abbruch())
    beArchivSchreiben = 4, // "Cannot write to archive"
    beArchivTyp = 5,       // "Invalid archive type" (raised, see Abbruch())
    beKompression = 6,     // "Compression error"
    beDateiListe = 7       // "Cannot create temporary file to save the file IDs"
};
QString FehlerText(int fehler);

// One entry of an archive as the check reads it.
struct TArchivEintrag {
    QString name;           // as stored
    std::int32_t datum = 0; // packed DOS date and time
    qint64 groesse = 0;     // uncompressed bytes
};

// The backup archive: collects files by pattern, writes them into one
// archive of independently compressed chunks (optionally split into volume
// files) and restores them with selection rules and callbacks.
//
// Deliberate properties of this implementation:
// - A backup is written under a temporary name beside the archive and only
//   renamed to the archive's name (volumes included) when it succeeded; a
//   failed or stopped backup leaves no archive behind and an older archive
//   of the same name untouched.
// - A restore reads and checks the whole archive before anything is put in
//   place: every file is first written to a temporary file beside its
//   target, and only when every chunk inflated with a correct Adler-32 and
//   the archive ended properly are the targets replaced. On any failure no
//   target changes.
// - Chunks are compressed and inflated on several threads; the archive's
//   bytes are the same as with one thread.
// - Nothing here shows a dialog unless a handler is missing: without
//   OnError and OnNeedDisk the dialog service is asked (FehlerMeldung,
//   InfoMeldung with OK/Cancel).
class TBackupFile {
public:
    TBackupFile();

    static QString Version() { return QStringLiteral("5.10"); }

    QString BackupTitle;
    TCompressionLevel CompressionLevel = TCompressionLevel::clFastest;
    TRestoreMode RestoreMode = TRestoreMode::rmAll;
    std::int32_t MaxSize = 0;
    bool SetArchiveFlag = false;
    bool SaveFileID = false;
    bool RestoreFullPath = false;
    // Worker threads for the chunks; 0 takes the number of cores.
    int Threads = 0;

    TProgressEvent OnProgress;
    TNeedDiskEvent OnNeedDisk;
    TRestoreFileEvent OnRestoreFile;
    TFileRestoredEvent OnFileRestored;
    TBackupErrorEvent OnError;

    TBackupMode BackupMode() const { return backupMode_; }
    // bmIncremental also switches SetArchiveFlag on.
    void SetBackupMode(TBackupMode modus);

    bool Backup(const QStringList& dateiMuster, const QString& archiv);
    // Writes one archive to a caller's device (MaxSize does not apply).
    bool Backup(const QStringList& dateiMuster, QIODevice& strom);

    // An empty target directory restores every file to its stored path.
    bool Restore(const QString& archiv, const QString& zielVerzeichnis);
    bool Restore(QIODevice& strom, const QString& zielVerzeichnis);

    // Reads the whole archive, inflates every chunk and checks every
    // Adler-32 without writing anything; inhalt receives the entries.
    bool Pruefen(const QString& archiv, std::vector<TArchivEintrag>* inhalt = nullptr);
    bool Pruefen(QIODevice& strom, std::vector<TArchivEintrag>* inhalt = nullptr);

    // State of the last run.
    int Fehler() const { return fehler_; }
    // The failure a restore raised to its caller ("Cannot read archive",
    // "Invalid archive type"); it is not reported through OnError.
    std::optional<QString> Abbruch() const { return abbruch_; }
    // The failure of the last run as a German sentence naming the file or
    // volume concerned, for the user; empty when the run succeeded.
    QString Fehlerbeschreibung() const { return beschreibung_; }
    int DateienVerarbeitet() const { return dateien_; }
    qint64 Gesamt() const { return gesamt_; }
    qint64 Erledigt() const { return erledigt_; }
    QString AktuelleDatei() const { return aktuelleDatei_; }
    QString GelesenerTitel() const { return titel_; }
    bool Gestoppt() const { return !weiter_; }

private:
    friend struct ArchivSchreiben;
    friend struct ArchivLesen;

    bool sichern(const QStringList& dateiMuster, const QString& archiv, QIODevice* strom);
    bool lesen(const QString& archiv, QIODevice* strom, const QString& ziel, bool schreiben,
               std::vector<TArchivEintrag>* inhalt);
    void laufBeginnen();
    // Without a percentage: bytes done against the total.
    void fortschritt(const QString& datei, int prozent = -1);
    void fehlerSetzen(int fehler);
    // The first description of a run wins: later ones are consequences.
    void beschreiben(const QString& text);
    void fehlerMelden();
    bool naechsteDiskAnfordern(int nummer);
    int threadAnzahl() const;
    int zlibLevel() const;

    TBackupMode backupMode_ = TBackupMode::bmAll;
    bool weiter_ = true;
    int fehler_ = 0;
    std::optional<QString> abbruch_;
    QString beschreibung_;
    int dateien_ = 0;
    qint64 gesamt_ = 0;
    qint64 erledigt_ = 0;
    QString aktuelleDatei_;
    QString titel_;
};

} // namespace tamu
