/*
 * Shows the about dialog: program title, version, one line on the program's purpose and a
 * scrolling HTML list of the libraries used with their licences. The version comes from the
 * build-time macro TAMU_VERSION, while the Qt, SQLite and zlib versions in the list are asked from
 * the linked libraries when the text is built. The two static helpers need no dialog; the
 * constructor only lays out their results.
 */
#include "app/renkoform.h"

#include "app/mainform.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <sqlite3.h>
#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

QString TRenkoForm::Version()
{
    // TAMU_VERSION has to be a string literal, as QStringLiteral requires.
    return QStringLiteral(TAMU_VERSION);
}

QString TRenkoForm::LizenzenText()
{
    // Formats one entry: bold name and version, then holder, licence and the address shown as a
    // link, each on its own line.
    const auto eintrag = [](const QString& name, const QString& version, const QString& wer,
                            const QString& lizenz, const QString& adresse) -> QString {
        return u"<p><b>"_s + name + u"</b> "_s + version + u"<br>"_s + wer + u"<br>"_s + lizenz +
               u"<br><a href=\""_s + adresse + u"\">"_s + adresse + u"</a></p>"_s;
    };
    return QString(
               u"<p>Tamu verwendet die folgenden Bibliotheken. Ihre Lizenzen gestatten die "
               "Weitergabe mit diesem Programm; der vollständige Lizenztext liegt jeder Bibliothek "
               "bei.</p>"_s) +
           eintrag(u"Qt"_s, QString::fromLatin1(qVersion()), u"© The Qt Company Ltd."_s,
                   u"GNU Lesser General Public License, Version 3 (LGPL-3.0)"_s,
                   u"https://www.qt.io/licensing/"_s) +
           eintrag(u"SQLite"_s, QString::fromLatin1(sqlite3_libversion()),
                   u"D. Richard Hipp und die SQLite-Entwickler"_s, u"gemeinfrei (Public Domain)"_s,
                   u"https://www.sqlite.org/copyright.html"_s) +
           eintrag(u"zlib"_s, QString::fromLatin1(zlibVersion()),
                   u"© Jean-loup Gailly und Mark Adler"_s, u"zlib-Lizenz"_s,
                   u"https://zlib.net/zlib_license.html"_s) +
           eintrag(u"LibreOffice (UNO-Schnittstelle)"_s, QString(),
                   u"© The Document Foundation und die LibreOffice-Mitwirkenden"_s,
                   u"Mozilla Public License, Version 2.0 (MPL-2.0)"_s,
                   u"https://www.libreoffice.org/about-us/licenses/"_s);
}

TRenkoForm::TRenkoForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"RenkoForm"_s);
    setWindowTitle(u"Info"_s);
    resize(520, 460);

    auto* spalte = new QVBoxLayout(this);
    auto* titel = new QLabel(u"<b>"_s + TMainForm::ProgrammTitel() + u"</b>"_s, this);
    titel->setObjectName(u"TitelLabel"_s);
    auto* version = new QLabel(u"Version "_s + Version(), this);
    version->setObjectName(u"VersionLabel"_s);
    auto* zweck =
        new QLabel(u"Befundberichte und Therapieberichte für logopädische Praxen."_s, this);
    auto* lizenzen = new QTextBrowser(this);
    lizenzen->setObjectName(u"LizenzenBrowser"_s);
    // Clicked licence links open in the system browser instead of replacing the list.
    lizenzen->setOpenExternalLinks(true);
    lizenzen->setHtml(LizenzenText());
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    spalte->addWidget(titel);
    spalte->addWidget(version);
    spalte->addWidget(zweck);
    // Stretch 1 gives the licence list all extra height when the dialog grows.
    spalte->addWidget(lizenzen, 1);
    spalte->addWidget(knoepfe);
}

} // namespace tamu
