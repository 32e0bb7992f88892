/*
 * A help viewer with three parts: a contents list, a search with its hit list, and a browser
 * showing one page at a time. Every list item stores its page's file name under Qt::UserRole, and
 * pages are compared by file name alone. Selecting an item in either list goes through
 * SeiteZeigen. When the browser's own links change the page, the contents selection follows with
 * its signals blocked, so no loop starts. SucheBeginnen sets a flag that the next non-spontaneous
 * show uses to put the focus on the search field.
 */
#include "app/hilfeform.h"

#include "app/hilfeseiten.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QVBoxLayout>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

namespace {

// Only the last path segment is kept, so two addresses with the same file name in different
// directories count as the same page.
QString DateiAusAdresse(const QUrl& adresse)
{
    return adresse.fileName();
}

} // namespace

THilfeForm::THilfeForm(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(u"HilfeForm"_s);
    setWindowTitle(u"Hilfe"_s);
    setSizeGripEnabled(true);
    resize(900, 640);

    auto* links = new QWidget(this);
    auto* spalte = new QVBoxLayout(links);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(new QLabel(u"&Inhalt"_s, links));
    inhalt_ = new QListWidget(links);
    inhalt_->setObjectName(u"InhaltListWidget"_s);
    for (const HilfeSeite& seite : HilfeSeiten()) {
        auto* eintrag = new QListWidgetItem(seite.titel, inhalt_);
        eintrag->setData(Qt::UserRole, seite.datei);
    }
    static_cast<QLabel*>(spalte->itemAt(0)->widget())->setBuddy(inhalt_);
    spalte->addWidget(inhalt_, 3);

    auto* suchLabel = new QLabel(u"S&uchen nach:"_s, links);
    spalte->addWidget(suchLabel);
    auto* suchZeile = new QHBoxLayout;
    suchen_ = new QLineEdit(links);
    suchen_->setObjectName(u"SuchenEdit"_s);
    suchen_->setClearButtonEnabled(true);
    suchLabel->setBuddy(suchen_);
    auto* suchKnopf = new QPushButton(u"Suchen"_s, links);
    suchKnopf->setObjectName(u"SuchenButton"_s);
    suchKnopf->setAutoDefault(false);
    suchZeile->addWidget(suchen_, 1);
    suchZeile->addWidget(suchKnopf);
    spalte->addLayout(suchZeile);
    treffer_ = new QListWidget(links);
    treffer_->setObjectName(u"TrefferListWidget"_s);
    spalte->addWidget(treffer_, 2);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(u"HilfeBrowser"_s);
    browser_->setOpenExternalLinks(true);

    auto* teiler = new QSplitter(this);
    teiler->addWidget(links);
    teiler->addWidget(browser_);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({290, 610});

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    knoepfe->button(QDialogButtonBox::Close)->setText(u"Schließen"_s);
    knoepfe->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* aussen = new QVBoxLayout(this);
    aussen->addWidget(teiler, 1);
    aussen->addWidget(knoepfe);

    connect(inhalt_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* eintrag) {
        if (eintrag)
            SeiteZeigen(eintrag->data(Qt::UserRole).toString());
    });
    connect(treffer_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* eintrag) {
        if (!eintrag)
            return;
        SeiteZeigen(eintrag->data(Qt::UserRole).toString());
        // The first place of the first word, so that the user sees why.
        const QString wort = begriff_.simplified().section(u' ', 0, 0);
        if (!wort.isEmpty())
            browser_->find(wort);
    });
    const auto suche = [this] { Suchen(suchen_->text()); };
    connect(suchen_, &QLineEdit::returnPressed, this, suche);
    connect(suchKnopf, &QPushButton::clicked, this, suche);
    // Links between the pages keep the contents in step.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& adresse) {
        const QString datei = DateiAusAdresse(adresse);
        for (int i = 0; i < inhalt_->count(); ++i) {
            if (inhalt_->item(i)->data(Qt::UserRole).toString() == datei) {
                const QSignalBlocker stumm(inhalt_);
                inhalt_->setCurrentRow(i);
            }
        }
    });

    // The dialog opens on the first help page. This relies on HilfeSeiten not being empty.
    SeiteZeigen(HilfeSeiten().constFirst().datei);
}

void THilfeForm::SeiteZeigen(const QString& datei)
{
    // The same page is not loaded again, so the reader's scroll position and selection stay as
    // they are.
    if (DateiAusAdresse(browser_->source()) != datei)
        browser_->setSource(QUrl(HilfeAdresse(datei)));
}

QString THilfeForm::aktuelleSeite() const
{
    return DateiAusAdresse(browser_->source());
}

void THilfeForm::Suchen(const QString& begriff)
{
    begriff_ = begriff;
    if (suchen_->text() != begriff)
        suchen_->setText(begriff);
    // Signals are blocked while the hit list is rebuilt, so clearing and refilling it does not
    // switch pages. The page is shown explicitly below.
    const QSignalBlocker stumm(treffer_);
    treffer_->clear();
    const QStringList seiten = HilfeSuchen(begriff);
    // A hit whose file has no entry in HilfeSeiten gets no row. It still counts for constFirst
    // below, though.
    for (const QString& datei : seiten) {
        for (const HilfeSeite& seite : HilfeSeiten()) {
            if (seite.datei == datei) {
                auto* eintrag = new QListWidgetItem(seite.titel, treffer_);
                eintrag->setData(Qt::UserRole, datei);
            }
        }
    }
    if (seiten.isEmpty()) {
        // The placeholder row carries no file name and cannot be selected, so treffer() skips it.
        auto* keiner = new QListWidgetItem(u"Keine Seite gefunden."_s, treffer_);
        keiner->setFlags(Qt::NoItemFlags);
        return;
    }
    treffer_->setCurrentRow(0);
    SeiteZeigen(seiten.constFirst());
    const QString wort = begriff.simplified().section(u' ', 0, 0);
    // The cursor goes back to the start so that find matches the first occurrence, not one after
    // the previous match.
    browser_->moveCursor(QTextCursor::Start);
    browser_->find(wort);
}

void THilfeForm::SucheBeginnen()
{
    // If the dialog is not visible yet, the flag is used by showEvent on the next show.
    suchfeldZuerst_ = true;
    if (isVisible())
        suchen_->setFocus();
}

QStringList THilfeForm::treffer() const
{
    QStringList dateien;
    for (int i = 0; i < treffer_->count(); ++i) {
        const QString datei = treffer_->item(i)->data(Qt::UserRole).toString();
        if (!datei.isEmpty())
            dateien << datei;
    }
    return dateien;
}

void THilfeForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Spontaneous shows, such as restoring from minimised, leave the focus where it was.
    if (ereignis->spontaneous())
        return;
    // exchange reads the flag and clears it in one step, so the search field gets the focus only
    // once for each SucheBeginnen call.
    if (std::exchange(suchfeldZuerst_, false)) {
        suchen_->selectAll();
        suchen_->setFocus();
    } else {
        browser_->setFocus();
    }
}

} // namespace tamu
