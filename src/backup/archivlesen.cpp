/*
 * Reads a Tamu archive from a file or a caller's stream and, when asked, restores its files.
 * ArchivLesen first parses the header: title, byte total and file count. A sequence of named
 * entries follows, each a DOS date and a block of chunks that are either compressed or stored raw;
 * a NEXT:DISK entry switches to the next volume file in the middle of a block. Chunks go to
 * GeordneteArbeit, whose steps write them into a temporary file beside each target and then close
 * it, in the order they were queued. Only after the whole archive has been read and its counts
 * checked does einsetzen rename the temporaries over their targets; otherwise aufraeumen removes
 * the temporaries and any directories it created.
 */
#include "backup/archivhilfen.h"
#include "backup/backupfile.h"
#include "backup/blockpacker.h"
#include "backup/ueberreste.h"
#include "core/pfade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QtEndian>
#include <filesystem>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tamu {
namespace {

// Longer names cannot come from a real path.
constexpr std::int32_t MaxNamensLaenge = 65536;
// How often a missing volume is asked for before the restore gives up.
constexpr int MaxDiskAnfragen = 100;

// The entry the writer puts first when file identities are saved; it is listed but never restored
// to disk, and it does not count towards the header's file count.
const QByteArray listenName = QByteArrayLiteral("FILE:LIST");

} // namespace

struct ArchivLesen {
    ArchivLesen(TBackupFile& backup, const QString& archivName, QIODevice* quelle,
                const QString& zielVerzeichnis, bool dateienSchreiben,
                std::vector<TArchivEintrag>* eintraege)
        : b(backup)
        , archiv(archivName)
        , strom(quelle)
        , ziel(zielVerzeichnis)
        , schreiben(dateienSchreiben)
        , inhalt(eintraege)
    {}

    TBackupFile& b;
    QString archiv;
    QIODevice* strom;
    QString ziel;
    bool schreiben;
    // When given, inhalt receives one record per entry, the list included; each record's size is
    // filled in once that entry's data have been processed.
    std::vector<TArchivEintrag>* inhalt;

    // volume owns the archive or volume file being read; ein points at it or at the caller's
    // stream, and every read goes through ein.
    std::unique_ptr<QFile> volume;
    QIODevice* ein = nullptr;
    // Starts at 1 for the archive itself; a volume switch must name a larger number.
    int volumeNummer = 1;
    // The volume being read, for the messages.
    QString volumeDatei;
    // Entries other than the identity list, compared with the header's count at the end.
    int eintraege = 0;
    // b is declared earlier and so is initialised first, which makes threadAnzahl usable here;
    // resetting arbeitsplatz in aufraeumen drops every queued step.
    std::unique_ptr<GeordneteArbeit> arbeitsplatz =
        std::make_unique<GeordneteArbeit>(b.threadAnzahl());
    GeordneteArbeit& arbeit = *arbeitsplatz;

    // One entry's state, shared by the reader and the queued steps that write and finish it; temp
    // stays empty when the entry is only listed or skipped, and its bytes are then just counted.
    struct Ausgabe {
        QString ziel;
        QString anzeige;
        std::unique_ptr<QTemporaryFile> temp;
        std::int32_t datum = 0;
        qint64 groesse = 0;
        std::size_t index = 0;
    };
    // The entry whose data block is being read; a volume switch continues its block.
    std::shared_ptr<Ausgabe> aktuell;

    struct Bereit {
        QString temp;
        QString ziel;
    };
    // bereit holds finished temporaries with their targets for einsetzen; angelegt holds created
    // directories, parent before child; temps holds every temporary created, so that it can be
    // removed if the run does not finish.
    std::vector<Bereit> bereit;
    std::vector<QString> angelegt;
    std::vector<QString> temps;

    ~ArchivLesen() { aufraeumen(); }

    // Keeps only the first failure's text in abbruch_, picks a message (the given text, an
    // unreadable archive or a damaged one), stops the run and returns false, so callers can end
    // with return abbrechen(...).
    bool abbrechen(int fehler, const QString& beschreibung = {})
    {
        if (!b.abbruch_)
            b.abbruch_ = FehlerText(fehler);
        if (!beschreibung.isEmpty())
            b.beschreiben(beschreibung);
        else if (fehler == beArchivLesen)
            b.beschreiben(unvollstaendig());
        else
            b.beschreiben(beschaedigt());
        b.weiter_ = false;
        return false;
    }

    QString zitiert(const QString& pfad) const
    {
        return u'"' + QDir::toNativeSeparators(pfad) + u'"';
    }
    QString unvollstaendig() const
    {
        return u"Die Sicherungsdatei %1 ist unvollständig oder kann nicht gelesen werden."_s.arg(
            zitiert(volumeDatei));
    }
    QString beschaedigt() const
    {
        return u"Die Sicherungsdatei %1 ist beschädigt oder keine Tamu-Sicherung."_s.arg(
            zitiert(volumeDatei));
    }

    // A read may deliver fewer bytes than asked, so the loop repeats until n bytes have arrived;
    // end of data or a read error means the archive is cut short or unreadable.
    bool lesen(char* ziel_, qint64 n)
    {
        qint64 gelesen = 0;
        while (gelesen < n) {
            const qint64 r = ein->read(ziel_ + gelesen, n - gelesen);
            if (r <= 0)
                return abbrechen(beArchivLesen);
            gelesen += r;
        }
        return true;
    }
    bool zahl(std::int32_t& wert)
    {
        char roh[4];
        if (!lesen(roh, 4))
            return false;
        wert = qFromLittleEndian<std::int32_t>(roh);
        return true;
    }

    // The target of a stored name, or nothing when it has no safe place.
    QString zielPfad(const QString& name) const
    {
        // Without a target directory the stored name is used as it stands, but only when it is
        // absolute and has no .. component.
        if (ziel.isEmpty()) {
            const QString pfad = QDir::fromNativeSeparators(name);
            if (!QDir::isAbsolutePath(pfad) || pfad.contains(u"/../"_s) || pfad.endsWith(u"/.."_s))
                return {};
            return QDir::toNativeSeparators(pfad);
        }
        // Without full paths only the last name part is kept, so every file lands directly in the
        // target directory.
        if (!b.RestoreFullPath) {
            const QString teil = DateinamenTeil(name);
            if (teil.isEmpty() || teil == u"."_s || teil == u".."_s)
                return {};
            return ziel + teil;
        }
        // A drive letter is dropped, a .. or a part containing a colon rejects the name, and .
        // parts vanish: C:\Daten\.\Brief.txt leaves Daten and Brief.txt, joined below the target
        // directory.
        QString rest = name;
        if (rest.size() >= 2 && rest.at(1) == u':' && rest.at(0).isLetter())
            rest = rest.mid(2);
        QStringList teile;
        for (const QString& t : rest.split(QRegularExpression(u"[\\\\/]"_s), Qt::SkipEmptyParts)) {
            if (t == u".."_s || t.contains(u':'))
                return {};
            if (t != u"."_s)
                teile << t;
        }
        if (teile.isEmpty())
            return {};
        return ziel + teile.join(QDir::separator());
    }

    // Creates the missing directories from the top down and records each one for aufraeumen. For
    // /a/b/c where only /a exists, the walk up collects /a/b and then /a/b/c. If the path exists
    // as a file, nothing is created and the final check fails.
    bool verzeichnisAnlegen(const QString& verzeichnis)
    {
        QStringList fehlend;
        QString d = QDir::cleanPath(QDir(verzeichnis).absolutePath());
        while (!QFileInfo::exists(d)) {
            fehlend.prepend(d);
            const QString oben = QFileInfo(d).absolutePath();
            if (oben == d)
                break;
            d = oben;
        }
        for (const QString& f : fehlend) {
            if (!QDir().mkdir(f))
                return false;
            angelegt.push_back(f);
        }
        return QDir(verzeichnis).exists();
    }

    // aelter holds when the file on disk has an older DOS date than the stored one: rmNewer
    // restores a missing file or an older one, and rmExistingNewer only an older one.
    bool entscheiden(const QString& ziel_, std::int32_t datum) const
    {
        const QFileInfo vorhanden(ziel_);
        const bool existiert = vorhanden.exists();
        const bool aelter =
            existiert && DosDatum(vorhanden.lastModified()) < static_cast<std::uint32_t>(datum);
        switch (b.RestoreMode) {
        case TRestoreMode::rmAll:
            return true;
        case TRestoreMode::rmNoOverwrite:
            return !existiert;
        case TRestoreMode::rmNewer:
            return !existiert || aelter;
        case TRestoreMode::rmExisting:
            return existiert;
        case TRestoreMode::rmExistingNewer:
            return aelter;
        }
        return false;
    }

    // a is null for entries that are only skipped; their bytes still count towards progress and
    // towards the total check at the end.
    bool ausgeben(Ausgabe* a, const char* daten, qint64 n)
    {
        if (a) {
            if (a->temp && a->temp->write(daten, n) != n) {
                b.fehlerSetzen(beDateiLesen);
                b.beschreiben(nichtSchreibbar(a->ziel));
                return false;
            }
            a->groesse += n;
        }
        b.erledigt_ += n;
        b.fortschritt(a ? a->anzeige : QString());
        return b.weiter_;
    }

    // Reads one data block: the EC2 marker, then chunks of signed length up to a zero. A positive
    // length is compressed data that the workers unpack; a negative one is that many raw bytes.
    // Both reach ausgeben in queue order. A length beyond ChunkGroesse in either direction rejects
    // the archive.
    bool datenblock(const std::shared_ptr<Ausgabe>& a)
    {
        char marke[4];
        if (!lesen(marke, 4))
            return false;
        if (QByteArray(marke, 4) != QByteArray("EC2\0", 4)) {
            // While a file is being written, a wrong marker is reported as that file's error;
            // otherwise the archive itself is rejected.
            if (a && a->temp) {
                b.fehlerSetzen(beDateiLesen);
                b.beschreiben(beschaedigt());
                return false;
            }
            return abbrechen(beArchivTyp);
        }
        for (;;) {
            std::int32_t laenge = 0;
            if (!zahl(laenge))
                return false;
            if (laenge == 0)
                return true;
            if (laenge > ChunkGroesse || laenge < -ChunkGroesse)
                return abbrechen(beArchivTyp);
            auto auftrag = std::make_shared<ChunkAuftrag>();
            auftrag->art = ChunkAuftrag::Art::Entpacken;
            auftrag->ein.resize(laenge > 0 ? laenge : -laenge);
            if (!lesen(auftrag->ein.data(), auftrag->ein.size()))
                return false;
            bool weiter = true;
            if (laenge > 0) {
                weiter = arbeit.abgeben(auftrag, [this, a](ChunkAuftrag& erledigt) {
                    if (erledigt.ergebnis != ChunkErgebnis::Entpackt) {
                        b.fehlerSetzen(beKompression);
                        b.beschreiben(beschaedigt());
                        return false;
                    }
                    return ausgeben(a.get(), erledigt.aus.constData(), erledigt.aus.size());
                });
            } else {
                // The step holds its own handle on the raw bytes, since auftrag is not passed on.
                const QByteArray roh = auftrag->ein;
                weiter = arbeit.abgeben(
                    [this, a, roh] { return ausgeben(a.get(), roh.constData(), roh.size()); });
            }
            // Either a refused step or a cancelled run ends the block.
            if (!weiter || !b.weiter_)
                return false;
        }
    }

    // Queued behind the entry's chunks: the file is complete then.
    void abschliessenLassen(std::shared_ptr<Ausgabe> a)
    {
        // Before the first entry there is nothing to finish.
        if (!a)
            return;
        // Records the size; for a written file it then runs the callback, stamps the stored date,
        // flushes and closes the file, and queues the pair for einsetzen.
        arbeit.abgeben([this, a] {
            if (inhalt)
                (*inhalt)[a->index].groesse = a->groesse;
            if (!a->temp)
                return true;
            ++b.dateien_;
            if (b.OnFileRestored)
                b.OnFileRestored(b, a->ziel, *a->temp);
            DosDatumSetzen(*a->temp, static_cast<std::uint32_t>(a->datum));
            const bool ok = a->temp->flush() && a->temp->error() == QFileDevice::NoError;
            a->temp->close();
            bereit.push_back({a->temp->fileName(), a->ziel});
            a->temp.reset();
            if (!ok) {
                b.fehlerSetzen(beDateiLesen);
                b.beschreiben(nichtSchreibbar(a->ziel));
            }
            return ok;
        });
    }

    QString nichtSchreibbar(const QString& pfad) const
    {
        return u"Die Datei %1 kann nicht geschrieben werden. Eventuell ist der Datenträger voll "
               "oder schreibgeschützt."_s.arg(zitiert(pfad));
    }

    // Finishes the previous entry behind its queued chunks, reads the stored DOS date and records
    // the entry. When restoring, it opens a temporary file in the target's directory before the
    // data block is read.
    bool eintrag(const QByteArray& rohName)
    {
        abschliessenLassen(std::move(aktuell));
        auto a = std::make_shared<Ausgabe>();
        const QString name = NameDekodieren(rohName);
        if (!zahl(a->datum))
            return false;
        if (rohName != listenName)
            ++eintraege;
        a->anzeige = name;
        if (inhalt) {
            inhalt->push_back({name, a->datum, 0});
            a->index = inhalt->size() - 1;
        }
        // The identity list is never written to disk.
        if (schreiben && rohName != listenName) {
            QString pfad = zielPfad(name);
            if (!pfad.isEmpty()) {
                pfad = DateiAufloesen(pfad);
                bool wiederherstellen = entscheiden(pfad, a->datum);
                if (b.OnRestoreFile)
                    b.OnRestoreFile(b, pfad, a->datum, wiederherstellen);
                if (wiederherstellen && !pfad.isEmpty()) {
                    // A name differing only in case replaces the file there.
                    pfad = DateiAufloesen(pfad);
                    const QFileInfo info(pfad);
                    if (verzeichnisAnlegen(info.absolutePath())) {
                        // The temporary lies beside the target so that einsetzen renames within
                        // one directory. Auto-removal is off because the file must outlive this
                        // object, and temps keeps its name for removal on failure.
                        auto temp = std::make_unique<QTemporaryFile>(
                            MitTrenner(info.absolutePath()) + u".tmu-XXXXXX"_s);
                        temp->setAutoRemove(false);
                        if (!temp->open()) {
                            b.fehlerSetzen(beDateiLesen);
                            b.beschreiben(nichtSchreibbar(pfad));
                            return false;
                        }
                        temps.push_back(temp->fileName());
                        RechteUebernehmen(*temp, pfad);
                        a->ziel = pfad;
                        a->anzeige = pfad;
                        a->temp = std::move(temp);
                    }
                }
            }
        }
        aktuell = a;
        return datenblock(a);
    }

    // Continues the current entry's data block in the volume named by the entry. The three digits
    // after the nine-letter prefix must name a later volume: NEXT:DISK002, while volume 1 of
    // 091209.tmu is being read, opens 091209.002. A caller's stream cannot switch volumes.
    bool volumeWechsel(const QByteArray& name)
    {
        if (strom)
            return abbrechen(beArchivLesen);
        // A volume continues a file; before the first entry there is none.
        if (!aktuell)
            return abbrechen(beArchivTyp);
        const QByteArray ziffern = name.mid(9);
        bool zahlOk = ziffern.size() == 3;
        for (const char c : ziffern)
            zahlOk = zahlOk && c >= '0' && c <= '9';
        const int nummer = zahlOk ? ziffern.toInt() : 0;
        if (!zahlOk || nummer <= volumeNummer)
            return abbrechen(beArchivTyp);
        volume->close();
        const QString datei = VolumeName(archiv, nummer);
        const QString fehlt =
            u"Der Teil %1 der Sicherung wurde nicht gefunden."_s.arg(zitiert(datei));
        // The next disk is asked for until the file exists; a false answer ends the restore, and
        // after MaxDiskAnfragen tries without the file the archive counts as incomplete.
        for (int anfrage = 0;; ++anfrage) {
            if (!b.naechsteDiskAnfordern(nummer)) {
                if (!QFileInfo::exists(datei))
                    b.beschreiben(fehlt);
                return false;
            }
            if (QFileInfo::exists(datei))
                break;
            if (anfrage + 1 >= MaxDiskAnfragen)
                return abbrechen(beArchivLesen, fehlt);
        }
        volume = std::make_unique<QFile>(datei);
        volumeDatei = datei;
        if (!volume->open(QIODevice::ReadOnly))
            return abbrechen(beArchivLesen);
        ein = volume.get();
        volumeNummer = nummer;
        return datenblock(aktuell);
    }

    bool ausfuehren()
    {
        volumeDatei = archiv;
        if (strom) {
            ein = strom;
        } else {
            volume = std::make_unique<QFile>(archiv);
            if (!volume->open(QIODevice::ReadOnly))
                return abbrechen(beArchivLesen);
            ein = volume.get();
        }
        std::int32_t titelLaenge = 0, gesamt = 0, anzahl = 0;
        if (!zahl(titelLaenge))
            return false;
        if (titelLaenge < 0 || titelLaenge > MaxNamensLaenge)
            return abbrechen(beArchivLesen);
        QByteArray titel(titelLaenge, Qt::Uninitialized);
        if (!lesen(titel.data(), titel.size()) || !zahl(gesamt) || !zahl(anzahl))
            return false;
        b.titel_ = NameDekodieren(titel);
        b.gesamt_ = static_cast<std::uint32_t>(gesamt);

        bool ende = false;
        while (!ende && b.weiter_ && !arbeit.gestoppt()) {
            std::int32_t laenge = 0;
            if (!zahl(laenge))
                return false;
            if (laenge == 0) {
                ende = true;
                break;
            }
            if (laenge < 0)
                continue;
            if (laenge > MaxNamensLaenge)
                return abbrechen(beArchivTyp);
            QByteArray name(laenge, Qt::Uninitialized);
            if (!lesen(name.data(), name.size()))
                return false;
            const bool ok = name.startsWith("NEXT:DISK") ? volumeWechsel(name) : eintrag(name);
            if (!ok)
                return false;
        }
        abschliessenLassen(std::move(aktuell));
        // ende is set only by the archive's closing zero length, so a loop that stopped any other
        // way fails here.
        const bool ok = arbeit.abschliessen() && ende && b.weiter_ && b.fehler_ == 0;
        // The archive may itself be among the targets.
        volume.reset();
        if (!ok)
            return false;
        // An entry cut out whole leaves a well-formed archive behind; only
        // the header's count and total tell. The total is stored in 32 bits.
        if (eintraege != anzahl ||
            static_cast<std::uint32_t>(b.erledigt_) != static_cast<std::uint32_t>(gesamt)) {
            // For the comparison above, 5 GiB and 10 bytes restored leave 1073741834 in the low 32
            // bits, and that must equal the stored total.
            return abbrechen(beArchivTyp,
                             u"Die Sicherungsdatei %1 ist unvollständig: Sie enthält %2 von %3 "
                             "Dateien (%4 von %5 Bytes)."_s.arg(zitiert(archiv))
                                 .arg(eintraege)
                                 .arg(anzahl)
                                 .arg(b.erledigt_)
                                 .arg(static_cast<std::uint32_t>(gesamt)));
        }
        return true;
    }

    // Only now do the targets change: every file is complete and checked.
    // All or nothing: the current files are moved aside first, and on any
    // failure every original goes back to its place.
    bool einsetzen()
    {
        // A directory at a target cannot be replaced, so it is refused before anything moves.
        for (const Bereit& r : bereit) {
            if (QFileInfo(r.ziel).isDir())
                return einsetzenFehlgeschlagen(r.ziel);
        }
        struct Beiseite {
            QString ziel;
            QString alt;
        };
        std::vector<Beiseite> beiseite;
        std::vector<QString> eingesetzt;
        // Removes the targets already put in place, then returns the set-aside originals in
        // reverse order.
        auto zurueck = [&] {
            for (const QString& ziel : eingesetzt)
                QFile::remove(ziel);
            for (auto r = beiseite.rbegin(); r != beiseite.rend(); ++r)
                umbenennen(r->alt, r->ziel);
        };
        for (const Bereit& r : bereit) {
            // A dangling symbolic link does not exist for QFileInfo but still holds the name, so
            // it is moved aside too.
            if (!QFileInfo::exists(r.ziel) && !QFileInfo(r.ziel).isSymLink())
                continue;
            const QString alt = BeiseiteName(r.ziel);
            if (!umbenennen(r.ziel, alt)) {
                zurueck();
                return einsetzenFehlgeschlagen(r.ziel);
            }
            beiseite.push_back({r.ziel, alt});
        }
        for (Bereit& r : bereit) {
            if (!umbenennen(r.temp, r.ziel)) {
                zurueck();
                return einsetzenFehlgeschlagen(r.ziel);
            }
            eingesetzt.push_back(r.ziel);
            r.temp.clear();
        }
        // Originals are deleted only once every target is in place.
        for (const Beiseite& r : beiseite)
            QFile::remove(r.alt);
        // Emptied so that aufraeumen leaves the created directories and the used temporary names
        // alone.
        bereit.clear();
        angelegt.clear();
        temps.clear();
        return true;
    }

    // std::filesystem::rename replaces an existing file at nach; errors come back in ec instead of
    // as an exception.
    static bool umbenennen(const QString& von, const QString& nach)
    {
        std::error_code ec;
        std::filesystem::rename(std::filesystem::path(von.toStdU16String()),
                                std::filesystem::path(nach.toStdU16String()), ec);
        return !ec;
    }

    bool einsetzenFehlgeschlagen(const QString& ziel_)
    {
        b.fehlerSetzen(beDateiLesen);
        b.beschreiben(u"Die Datei %1 kann nicht ersetzt werden. Eventuell wird sie von einem "
                      "anderen Programm benutzt, oder an ihrer Stelle liegt ein Verzeichnis."_s.arg(
                          zitiert(ziel_)));
        return false;
    }

    // The queue goes first, so its steps release their entries and the temporaries are closed
    // before removal. Directories go deepest first, and QDir::rmdir removes only empty ones.
    void aufraeumen()
    {
        // Closes every file still held by a queued step.
        arbeitsplatz.reset();
        aktuell.reset();
        for (const QString& t : temps) {
            if (QFileInfo::exists(t))
                QFile::remove(t);
        }
        temps.clear();
        bereit.clear();
        for (auto d = angelegt.rbegin(); d != angelegt.rend(); ++d)
            QDir().rmdir(*d);
        angelegt.clear();
    }
};

// ArchivLesen lives in its own scope, so its cleanup has run before the outcome is judged. Without
// a stream the archive must be an existing file. A run that ended with abbruch_ set returns false
// without final progress or report.
bool TBackupFile::lesen(const QString& archiv, QIODevice* strom, const QString& ziel,
                        bool schreiben, std::vector<TArchivEintrag>* inhalt)
{
    laufBeginnen();
    if (inhalt)
        inhalt->clear();
    if (!strom && !QFileInfo(archiv).isFile()) {
        beschreiben(u"Die Sicherungsdatei \"%1\" wurde nicht gefunden."_s.arg(
            QDir::toNativeSeparators(archiv)));
        return false;
    }
    fortschritt({}, 0);
    bool ok = false;
    {
        ArchivLesen l(*this, archiv, strom, ziel.isEmpty() ? QString() : MitTrenner(ziel),
                      schreiben, inhalt);
        ok = l.ausfuehren();
        if (ok && schreiben)
            ok = l.einsetzen();
    }
    ok = ok && weiter_ && fehler_ == 0 && !abbruch_;
    // A failure without any recorded error or abort was a cancellation.
    if (!ok && fehler_ == 0 && !abbruch_)
        beschreiben(u"Der Vorgang wurde abgebrochen."_s);
    if (abbruch_)
        return false;
    fortschritt({}, 100);
    fehlerMelden();
    return ok;
}

} // namespace tamu
