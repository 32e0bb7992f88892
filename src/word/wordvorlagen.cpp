/*
 * Keeps the report templates on disk: it restores a template from its pristine copy beside the
 * program, and copies a template onto a document path. Both functions trim and resolve the
 * template path first, and both leave the resulting file readable and writable by its owner. That
 * way a read-only source still yields a copy that the word processor can save.
 */
#include "word/wordvorlagen.h"

#include "core/dialogservice.h"
#include "core/pfade.h"
#include "core/routinen.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

void beschreibbarMachen(const QString& datei)
{
    // Owner read and write are added to the bits the file already has. No other bit is changed.
    QFile::setPermissions(datei, QFile::permissions(datei) | QFile::WriteOwner | QFile::ReadOwner);
}

} // namespace

QString VorlagenUrsprung(const QString& programmVerzeichnis, const QString& vorlage)
{
    // Only the template's file name counts, because the pristine copy lies in the program
    // directory and not beside the template. For example, "Vorlage1.doc" becomes "Vorlage1.do_".
    QString name = QFileInfo(Trimmen(vorlage)).fileName();
    // The last character is replaced only when there is one; on an empty name the index would be
    // out of range.
    if (!name.isEmpty())
        name[name.size() - 1] = u'_';
    return DateiImVerzeichnis(MitTrenner(programmVerzeichnis), name);
}

bool WordVorlagenDateiWiederHerstellen(const QString& programmVerzeichnis, const QString& vorlage,
                                       bool mitMeldungen)
{
    const QString pfad = DateiAufloesen(Trimmen(vorlage));
    const QString ursprung = VorlagenUrsprung(programmVerzeichnis, pfad);
    // The template is left untouched when its path has no file name or when its pristine copy is
    // missing.
    if (QFileInfo(pfad).fileName().isEmpty() || !QFileInfo(ursprung).isFile()) {
        if (mitMeldungen)
            FehlerMeldung(u"Die Standard-Vorlagendatei \""_s + ursprung +
                          u"\" wurde nicht gefunden."_s);
        return false;
    }
    // The old template is removed first because QFile::copy does not overwrite an existing target.
    if (QFileInfo::exists(pfad) && !QFile::remove(pfad)) {
        if (mitMeldungen)
            FehlerMeldung(u"Die Datei \""_s + pfad + u"\" konnte nicht überschrieben werden."_s);
        return false;
    }
    if (!QFile::copy(ursprung, pfad)) {
        if (mitMeldungen)
            FehlerMeldung(u"Die LibreOffice Vorlagendatei konnte nicht erstellt werden."_s);
        return false;
    }
    beschreibbarMachen(pfad);
    if (mitMeldungen)
        InfoMeldung(u"Die Vorlagendatei wurde wieder hergestellt."_s);
    return true;
}

bool VorlageKopieren(const QString& vorlage, const QString& ziel)
{
    const QString quelle = DateiAufloesen(Trimmen(vorlage));
    if (!QFileInfo(quelle).isFile())
        return false;
    // Copied beside the target first, so that a failed copy leaves an
    // older document as it was.
    const QString neu = ziel + u".neu"_s;
    // A ".neu" file left by an earlier attempt is removed, because QFile::copy refuses an existing
    // target.
    QFile::remove(neu);
    if (!QFile::copy(quelle, neu))
        return false;
    beschreibbarMachen(neu);
    // QFile::rename also refuses an existing target, so ziel is removed before the rename. After
    // either step fails, the temporary copy is deleted.
    if ((QFileInfo::exists(ziel) && !QFile::remove(ziel)) || !QFile::rename(neu, ziel)) {
        QFile::remove(neu);
        return false;
    }
    return QFileInfo::exists(ziel);
}

} // namespace tamu
