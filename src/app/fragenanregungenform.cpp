/*
 * A modal contact form that only works locally: the text the user types can be copied to the
 * clipboard or written to a text file chosen through dialogService. Nothing leaves the machine.
 */
#include "app/fragenanregungenform.h"

#include "core/dialogservice.h"
#include "core/pfade.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

TFragenAnregungenForm::TFragenAnregungenForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"FragenAnregungenForm"_s);
    setWindowTitle(u"Fragen und Anregungen"_s);
    resize(520, 380);

    auto* spalte = new QVBoxLayout(this);
    auto* hinweis = new QLabel(
        u"Haben Sie Fragen oder Anregungen zum Programm? Schreiben Sie sie hier auf. Mit "
        "„Kopieren“ übernehmen Sie den Text in eine E-Mail an Ihren Ansprechpartner für Tamu, "
        "mit „Speichern...“ legen Sie ihn als Textdatei ab."_s,
        this);
    hinweis->setWordWrap(true);
    text_ = new QPlainTextEdit(this);
    text_->setObjectName(u"TextMemo"_s);
    hinweis->setBuddy(text_);

    auto* knoepfe = new QDialogButtonBox(this);
    auto* kopieren = knoepfe->addButton(u"&Kopieren"_s, QDialogButtonBox::ActionRole);
    kopieren->setObjectName(u"KopierenButton"_s);
    auto* speichern = knoepfe->addButton(u"&Speichern..."_s, QDialogButtonBox::ActionRole);
    speichern->setObjectName(u"SpeichernButton"_s);
    auto* schliessen = knoepfe->addButton(u"Schließen"_s, QDialogButtonBox::RejectRole);
    schliessen->setObjectName(u"SchliessenButton"_s);
    // With autoDefault turned off, no button becomes the default, so pressing Enter does not
    // trigger one.
    for (QPushButton* k : {kopieren, speichern, schliessen})
        k->setAutoDefault(false);
    connect(kopieren, &QPushButton::clicked, this, &TFragenAnregungenForm::KopierenButtonClick);
    connect(speichern, &QPushButton::clicked, this, &TFragenAnregungenForm::SpeichernButtonClick);
    // Schließen has RejectRole, so the box's rejected signal closes the dialog.
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    spalte->addWidget(hinweis);
    spalte->addWidget(text_, 1);
    spalte->addWidget(knoepfe);
    text_->setFocus();
}

void TFragenAnregungenForm::KopierenButtonClick()
{
    QApplication::clipboard()->setText(text_->toPlainText());
}

void TFragenAnregungenForm::SpeichernButtonClick()
{
    // The user is offered Anregungen.txt in the home directory. Cancelling yields no value, and
    // then nothing is written.
    const auto ziel = dialogService().dateiSpeichern(
        u"Fragen und Anregungen speichern"_s,
        MitTrenner(QDir::toNativeSeparators(QDir::homePath())) + u"Anregungen.txt"_s,
        u"Textdateien (*.txt)"_s);
    if (!ziel)
        return;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves any existing file as it was.
    QSaveFile datei(*ziel);
    QString text = text_->toPlainText();
#ifdef Q_OS_WIN
    // On Windows, line breaks are written as CRLF. The text is always encoded as UTF-8.
    text.replace(u'\n', u"\r\n"_s);
#endif
    if (!datei.open(QIODevice::WriteOnly) || datei.write(text.toUtf8()) < 0 || !datei.commit())
        FehlerMeldung(u"Der Text konnte nicht in der Datei \""_s + *ziel +
                      u"\" gespeichert werden."_s);
}

} // namespace tamu
