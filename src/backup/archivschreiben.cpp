/*
 * Writes a Tamu archive either to a caller's device or to volume files of its own, each created
 * first as a temporary beside its target. ausfuehren collects the files and writes a header with
 * the expected byte total and file count. For each file it then queues steps on GeordneteArbeit
 * that write the name, date and marker, every compressed or raw chunk and the closing zero, in the
 * order queued. When MaxSize is set, chunkSchreiben starts a new volume between chunks. At the end
 * the header is rewritten with what was actually stored, and sichern renames the volumes into
 * place and clears the saved files' archive attributes.
 */
#include "backup/archivhilfen.h"
#include "backup/backupfile.h"
#include "backup/blockpacker.h"
#include "backup/dateisammeln.h"
#include "core/pfade.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <filesystem>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Opens every data block, and is written again at the top of each continuation volume.
constexpr char marke[4] = {'E', 'C', '2', '\0'};

} // namespace

struct ArchivSchreiben {
    ArchivSchreiben(TBackupFile& backup, const QString& archivName, QIODevice* ziel)
        : b(backup)
        , archiv(archivName)
        , aus(ziel)
    {}

    TBackupFile& b;
    QString archiv;
    QIODevice* aus;

    struct Volume {
        QString ziel;
        QString temp;
    };
    std::vector<Volume> volumes;
    std::unique_ptr<QTemporaryFile> datei;
    // Bytes written to the current volume or, on a caller's device, since the archive began;
    // chunkSchreiben uses it to decide when a volume is full.
    qint64 position = 0;
    // Where the archive begins on a caller's device.
    qint64 startPosition = 0;
    // The first chunk of a volume never triggers a switch.
    int chunksImVolume = 0;
    // Whose archive attribute is cleared once the archive is complete: a
    // discarded archive must not make the next incremental backup skip them.
    std::vector<QString> gesichert;

    // Removes every temporary volume not yet renamed, so a failed run leaves no partial archive.
    ~ArchivSchreiben() { verwerfen(); }

    QString zitiert(const QString& pfad) const
    {
        return u'"' + QDir::toNativeSeparators(pfad) + u'"';
    }
    QString nichtSchreibbar() const
    {
        const QString ziel = volumes.empty() ? archiv : volumes.back().ziel;
        return u"Die Sicherungsdatei %1 kann nicht geschrieben werden. Eventuell ist der "
               "Datenträger voll oder schreibgeschützt."_s.arg(zitiert(ziel));
    }
    bool schreibFehler()
    {
        b.fehlerSetzen(beArchivSchreiben);
        b.beschreiben(nichtSchreibbar());
        return false;
    }
    void lesefehler(const QString& datei)
    {
        b.fehlerSetzen(beDateiLesen);
        b.beschreiben(u"Die Datei %1 kann nicht gelesen werden."_s.arg(zitiert(datei)));
    }

    bool schreiben(const char* daten, qint64 n)
    {
        if (aus->write(daten, n) != n)
            return schreibFehler();
        position += n;
        return true;
    }
    bool schreiben(const QByteArray& daten) { return schreiben(daten.constData(), daten.size()); }
    bool zahl(std::int32_t wert)
    {
        const std::int32_t le = qToLittleEndian(wert);
        return schreiben(reinterpret_cast<const char*>(&le), 4);
    }

    // Makes a new temporary the current device. It is recorded before anything else, so that
    // verwerfen removes it on failure.
    bool volumeOeffnen(int nummer)
    {
        const QString ziel = VolumeName(archiv, nummer);
        // A name an interrupted run's successor recognises and removes.
        auto neu =
            std::make_unique<QTemporaryFile>(MitTrenner(QFileInfo(ziel).path()) + u".tmu-XXXXXX"_s);
        neu->setAutoRemove(false);
        if (!neu->open()) {
            b.fehlerSetzen(beArchivSchreiben);
            b.beschreiben(
                u"Die Sicherungsdatei %1 kann nicht angelegt werden. Eventuell ist das "
                "Verzeichnis schreibgeschützt oder nicht vorhanden."_s.arg(zitiert(ziel)));
            return false;
        }
        volumes.push_back({ziel, neu->fileName()});
        RechteUebernehmen(*neu, ziel);
        datei = std::move(neu);
        aus = datei.get();
        position = 0;
        chunksImVolume = 0;
        return true;
    }

    // Flush and error state are checked before closing, because a full disk may show up only when
    // buffered data are written.
    bool volumeSchliessen()
    {
        if (!datei)
            return true;
        const bool ok = datei->flush() && datei->error() == QFileDevice::NoError;
        datei->close();
        datei.reset();
        aus = nullptr;
        if (!ok)
            schreibFehler();
        return ok;
    }

    // Files may vanish or change size between collecting and reading: the
    // header then says what the archive really holds.
    bool kopfBerichtigen(QIODevice& geraet, qint64 kopfPosition)
    {
        const std::int32_t gesamt = qToLittleEndian(static_cast<std::int32_t>(b.erledigt_));
        const std::int32_t anzahl = qToLittleEndian(static_cast<std::int32_t>(b.dateien_));
        const qint64 ende = geraet.pos();
        const bool ok = geraet.seek(kopfPosition) &&
                        geraet.write(reinterpret_cast<const char*>(&gesamt), 4) == 4 &&
                        geraet.write(reinterpret_cast<const char*>(&anzahl), 4) == 4 &&
                        geraet.seek(ende);
        if (!ok)
            schreibFehler();
        return ok;
    }

    bool kopfBerichtigen(qint64 kopfPosition)
    {
        // A caller's device is patched at its start offset unless it is sequential or absent; a
        // single open volume is patched directly; otherwise the first volume is already closed and
        // its temporary is reopened.
        if (volumes.empty()) {
            if (aus == nullptr || aus->isSequential())
                return true;
            return kopfBerichtigen(*aus, kopfPosition + startPosition);
        }
        if (volumes.size() == 1 && datei)
            return kopfBerichtigen(*datei, kopfPosition);
        QFile erstes(volumes.front().temp);
        if (!erstes.open(QIODevice::ReadWrite))
            return schreibFehler();
        return kopfBerichtigen(erstes, kopfPosition) && erstes.flush();
    }

    // Only a complete archive takes the archive's name; the first volume,
    // the one carrying that name, comes last.
    bool uebernehmen()
    {
        // Renaming from the last volume down makes the archive's own name appear only after every
        // continuation volume exists. A cleared temp marks a renamed volume, which verwerfen then
        // leaves alone.
        for (auto v = volumes.rbegin(); v != volumes.rend(); ++v) {
            std::error_code ec;
            std::filesystem::rename(std::filesystem::path(v->temp.toStdU16String()),
                                    std::filesystem::path(v->ziel.toStdU16String()), ec);
            if (ec) {
                b.fehlerSetzen(beArchivSchreiben);
                b.beschreiben(
                    u"Die Sicherungsdatei %1 kann nicht angelegt werden."_s.arg(zitiert(v->ziel)));
                return false;
            }
            v->temp.clear();
        }
        volumes.clear();
        return true;
    }

    void verwerfen()
    {
        if (datei) {
            datei->close();
            datei.reset();
        }
        for (const Volume& v : volumes) {
            if (!v.temp.isEmpty())
                QFile::remove(v.temp);
        }
        volumes.clear();
    }

    // Before a chunk that may not fit, a new volume is started: ChunkGroesse plus 100 bytes are
    // kept free below MaxSize for the chunk and its framing. A switch ends the block with zero,
    // writes the 12-byte name NEXT:DISK002 after volume 1, and continues the block with the marker
    // in the new volume. Three digits end at 999.
    bool chunkSchreiben(const QByteArray& roh, const ChunkAuftrag& auftrag)
    {
        const bool mitVolumes = b.MaxSize != 0 && datei;
        // At least one chunk goes into every volume, so a MaxSize below one
        // chunk still makes progress.
        if (mitVolumes && chunksImVolume > 0 &&
            position >= qint64(b.MaxSize) - (ChunkGroesse + 100)) {
            const int naechste = static_cast<int>(volumes.size()) + 1;
            if (naechste > 999)
                return schreibFehler();
            const QByteArray wechsel =
                "NEXT:DISK" + QByteArray::number(naechste).rightJustified(3, '0');
            if (!zahl(0) || !zahl(12) || !schreiben(wechsel) || !volumeSchliessen())
                return false;
            if (!b.naechsteDiskAnfordern(naechste))
                return false;
            if (!volumeOeffnen(naechste) || !schreiben(marke, 4))
                return false;
        }
        bool ok = false;
        // A packed chunk is stored with its positive length and an unpacked one with its raw size
        // negated; the reader tells them apart by the sign.
        if (auftrag.ergebnis == ChunkErgebnis::Gepackt)
            ok = zahl(static_cast<std::int32_t>(auftrag.aus.size())) && schreiben(auftrag.aus);
        else
            ok = zahl(-static_cast<std::int32_t>(roh.size())) && schreiben(roh);
        if (ok)
            ++chunksImVolume;
        return ok;
    }

    bool ausfuehren(const QStringList& dateiMuster)
    {
        b.fortschritt({}, 0);
        const std::vector<GesammelteDatei> liste =
            DateienSammeln(dateiMuster, archiv, b.BackupMode() == TBackupMode::bmIncremental);

        // Sizes are measured before reading; kopfBerichtigen later replaces this total with what
        // was actually stored.
        qint64 gesamt = 0;
        for (const GesammelteDatei& d : liste) {
            const QFileInfo info(d.pfad);
            if (info.exists())
                gesamt += info.size();
        }
        // The identity list is small; it is kept in memory instead of a
        // temporary file.
        QByteArray identitaeten;
        if (b.SaveFileID) {
            for (const GesammelteDatei& d : liste) {
                const QFileInfo info(d.pfad);
                if (!info.exists())
                    continue;
                // One line per existing file: the stored name, a tab, the DOS date as a signed
                // number, =, the size and CRLF.
                identitaeten +=
                    NameKodieren(d.name) + '\t' +
                    QByteArray::number(static_cast<std::int32_t>(DosDatum(info.lastModified()))) +
                    '=' + QByteArray::number(info.size()) + "\r\n";
            }
            gesamt += identitaeten.size();
        }
        b.gesamt_ = gesamt;

        if (aus == nullptr && !volumeOeffnen(1))
            return false;
        // On a caller's device, the archive's start is kept for patching the header later.
        startPosition = volumes.empty() ? aus->pos() : 0;
        const QByteArray titel = NameKodieren(b.BackupTitle);
        if (!zahl(static_cast<std::int32_t>(titel.size())) || !schreiben(titel) ||
            !zahl(static_cast<std::int32_t>(gesamt)) ||
            !zahl(static_cast<std::int32_t>(liste.size())))
            return false;

        GeordneteArbeit arbeit(b.threadAnzahl());
        const int level = b.zlibLevel();
        // With SaveFileID the identity list takes index 0, and the files shift up by one.
        const std::size_t anzahl = liste.size() + (b.SaveFileID ? 1 : 0);
        for (std::size_t i = 0; i < anzahl && b.weiter_ && !arbeit.gestoppt(); ++i) {
            const bool istListe = b.SaveFileID && i == 0;
            const GesammelteDatei* d = istListe ? nullptr : &liste[i - (b.SaveFileID ? 1 : 0)];
            std::shared_ptr<QIODevice> quelle;
            std::uint32_t datum = 0;
            qint64 rest = 0;
            QString anzeige;
            if (istListe) {
                auto puffer = std::make_shared<QBuffer>();
                puffer->setData(identitaeten);
                puffer->open(QIODevice::ReadOnly);
                quelle = puffer;
                datum = DosDatum(QDateTime::currentDateTime());
                rest = identitaeten.size();
                anzeige = u"FILE:LIST"_s;
            } else {
                // A file gone since collection is left out entirely and is not counted.
                if (!QFileInfo::exists(d->pfad))
                    continue;
                auto f = std::make_shared<QFile>(d->pfad);
                if (f->open(QIODevice::ReadOnly)) {
                    datum = DosDatum(f->fileTime(QFileDevice::FileModificationTime));
                    rest = f->size();
                    quelle = f;
                }
                anzeige = d->pfad;
            }
            const QByteArray name = istListe ? QByteArray("FILE:LIST") : NameKodieren(d->name);
            // The entry header is written in order with the chunks. For a file that could not be
            // opened, it still writes the name, then reports the read error and fails, and the
            // loop stops.
            arbeit.abgeben([this, name, datum, offen = bool(quelle), anzeige] {
                b.aktuelleDatei_ = anzeige;
                if (!zahl(static_cast<std::int32_t>(name.size())) || !schreiben(name))
                    return false;
                if (!offen) {
                    lesefehler(anzeige);
                    return false;
                }
                return zahl(static_cast<std::int32_t>(datum)) && schreiben(marke, 4);
            });
            if (!quelle)
                break;

            // Only as many bytes as the file had when opened are read, in pieces of at most
            // ChunkGroesse, so growth after opening is not stored.
            while (rest > 0 && !arbeit.gestoppt()) {
                auto auftrag = std::make_shared<ChunkAuftrag>();
                auftrag->level = level;
                auftrag->ein.resize(static_cast<qsizetype>(std::min<qint64>(rest, ChunkGroesse)));
                const qint64 n = quelle->read(auftrag->ein.data(), auftrag->ein.size());
                if (n < 0) {
                    arbeit.abgeben([this, anzeige] {
                        lesefehler(anzeige);
                        return false;
                    });
                    break;
                }
                // A file that shrank since it was measured ends here.
                if (n == 0)
                    break;
                auftrag->ein.resize(n);
                rest -= n;
                const QByteArray roh = auftrag->ein;
                // The workers pack each piece; this callback, run in order, writes the result or
                // the raw bytes and advances progress by the unpacked size.
                arbeit.abgeben(auftrag, [this, roh, anzeige](ChunkAuftrag& a) {
                    if (a.ergebnis == ChunkErgebnis::Fehler) {
                        b.fehlerSetzen(beKompression);
                        b.beschreiben(u"Die Datei %1 konnte nicht komprimiert werden."_s.arg(
                            zitiert(anzeige)));
                        return false;
                    }
                    if (!chunkSchreiben(roh, a))
                        return false;
                    b.erledigt_ += roh.size();
                    b.fortschritt(anzeige);
                    return b.weiter_;
                });
            }
            // Closes the source, ends the block and counts the file; only files finished this way
            // get their archive attribute cleared.
            arbeit.abgeben([this, quelle, istListe, d] {
                quelle->close();
                if (!zahl(0))
                    return false;
                if (!istListe) {
                    ++b.dateien_;
                    if (b.SetArchiveFlag)
                        gesichert.push_back(d->pfad);
                }
                return true;
            });
        }
        if (!arbeit.abschliessen() || !b.weiter_)
            return false;
        // A zero name length ends the archive; the header's total follows the 4-byte title length
        // and the title.
        return zahl(0) && kopfBerichtigen(4 + titel.size());
    }
};

// The writer lives in its own scope, so its destructor has removed leftover temporaries before the
// result is judged. With its own volumes, the last volume is closed even after a failure, but
// renaming happens only on success. Archive attributes are cleared only when the whole run
// succeeded.
bool TBackupFile::sichern(const QStringList& dateiMuster, const QString& archiv, QIODevice* strom)
{
    laufBeginnen();
    bool ok = false;
    {
        ArchivSchreiben s(*this, archiv, strom);
        ok = s.ausfuehren(dateiMuster);
        if (strom == nullptr) {
            ok = s.volumeSchliessen() && ok;
            ok = ok && weiter_ && s.uebernehmen();
        }
        if (ok && weiter_ && fehler_ == 0) {
            for (const QString& pfad : s.gesichert)
                ArchivAttributLoeschen(pfad);
        }
    }
    ok = ok && weiter_ && fehler_ == 0;
    if (!ok && fehler_ == 0)
        beschreiben(u"Der Vorgang wurde abgebrochen."_s);
    fortschritt({}, 100);
    fehlerMelden();
    return ok;
}

} // namespace tamu
