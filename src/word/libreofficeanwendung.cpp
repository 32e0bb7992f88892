/*
 * Implements WordAnwendung on a LibreOffice Writer instance reached through a
 * LibreOfficeVerbindung. Each LibreOfficeAnwendung holds one document, loaded hidden by oeffnen,
 * and one text cursor: geheZuTextmarke places the cursor, and textEingeben, loeschen and
 * absatzEinfuegen write at it. Each operation catches UNO exceptions and reports them as false.
 * When the object is destroyed without beenden, loslassen either closes everything or, if the
 * document is to be seen, shows it, reopening it in a non-headless instance when the connection
 * was headless. LibreOfficeStarter uses a headless connection for print-only runs.
 */
#include "word/libreoffice.h"
#include "word/libreofficeverbindung.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XBookmarksSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <com/sun/star/view/XViewSettingsSupplier.hpp>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

using namespace uno;

namespace {

rtl::OUString dateiUrl(const QString& datei)
{
    // A relative path is made absolute against the working directory before it is turned into a
    // file URL.
    return Ou(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()).toString());
}

// Closes a document without the question whether to save it.
void dokumentSchliessen(const Reference<css::lang::XComponent>& dokument)
{
    if (!dokument.is())
        return;
    try {
        // The modified flag is cleared first, so closing does not ask whether to save.
        if (Reference<css::util::XModifiable> m{dokument, UNO_QUERY}; m.is())
            m->setModified(false);
        // Components that cannot be closed are disposed. Every exception is swallowed, so callers
        // cannot tell whether closing worked.
        if (Reference<css::util::XCloseable> c{dokument, UNO_QUERY}; c.is())
            c->close(true);
        else
            dokument->dispose();
    } catch (...) {
    }
}

class LibreOfficeAnwendung final : public WordAnwendung {
public:
    LibreOfficeAnwendung(LibreOfficeVerbindung verbindung, const LibreOfficeEinstellungen& e,
                         bool headless)
        : lo_(std::move(verbindung))
        , e_(e)
        , headless_(headless)
    {}

    // loslassen does nothing once beenden has run.
    ~LibreOfficeAnwendung() override { loslassen(); }

    // Only records the wish; it takes effect in loslassen.
    void sichtbarSetzen(bool sichtbar) override { sichtbar_ = sichtbar; }

    bool oeffnen(const QString& datei) override
    {
        try {
            const rtl::OUString url = dateiUrl(datei);
            // An already open copy with unsaved changes blocks loading.
            if (!bereitsOffenesSchliessen(url))
                return false;
            const Reference<css::frame::XComponentLoader> lader{lo_.desktop, UNO_QUERY_THROW};
            // Filled out of sight; shown when the program lets go.
            const auto optionen = Folge({Eigenschaft(u"Hidden", true)});
            // "_blank" loads into a new frame.
            dokument_ = lader->loadComponentFromURL(url, Ou(u"_blank"), 0, optionen);
            const Reference<css::text::XTextDocument> text{dokument_, UNO_QUERY};
            // A component that is not a text document, such as a spreadsheet, is closed and
            // rejected.
            if (!text.is()) {
                dokumentSchliessen(dokument_);
                dokument_.clear();
                return false;
            }
            datei_ = datei;
            // Replaced by geheZuTextmarke; until then, text goes into the document's body text.
            cursor_ = text->getText()->createTextCursor();
            return true;
        } catch (...) {
            dokument_.clear();
            return false;
        }
    }

    void ansichtNormalisieren() override
    {
        // Writer has no split window; its web layout corresponds to the
        // views that are not page layout.
        try {
            const Reference<css::frame::XModel> modell{dokument_, UNO_QUERY_THROW};
            const Reference<css::view::XViewSettingsSupplier> ansicht{
                modell->getCurrentController(), UNO_QUERY_THROW};
            const auto einstellungen = ansicht->getViewSettings();
            bool web = false;
            // Only web layout is switched off; a failure of any kind leaves the view as it was.
            if ((einstellungen->getPropertyValue(Ou(u"ShowOnlineLayout")) >>= web) && web)
                einstellungen->setPropertyValue(Ou(u"ShowOnlineLayout"), css::uno::Any(false));
        } catch (...) {
        }
    }

    bool geheZuTextmarke(const QString& name) override
    {
        try {
            const Reference<css::text::XBookmarksSupplier> lieferant{dokument_, UNO_QUERY_THROW};
            const auto marken = lieferant->getBookmarks();
            rtl::OUString gefunden = Ou(name);
            // The exact name is tried first. Otherwise all names are compared without case, and
            // among names that differ only in case the last one in the list wins.
            if (!marken->hasByName(gefunden)) {
                // Bookmark names do not depend on case in a .doc file.
                gefunden.clear();
                for (const auto& n : marken->getElementNames())
                    if (Qs(n).compare(name, Qt::CaseInsensitive) == 0)
                        gefunden = n;
                if (gefunden.isEmpty())
                    return false;
            }
            const Reference<css::text::XTextContent> marke{marken->getByName(gefunden),
                                                           UNO_QUERY_THROW};
            const auto anker = marke->getAnchor();
            // A cursor of the text that holds the bookmark (a table cell,
            // say): the view cursor cannot be placed inside tables.
            cursor_ = anker->getText()->createTextCursorByRange(anker);
            // The cursor is collapsed on the bookmark's anchor, or spans it when the bookmark
            // covers a range.
            return cursor_.is();
        } catch (...) {
            return false;
        }
    }

    bool textEingeben(const QString& text) override
    {
        try {
            const auto ziel = cursor_->getText();
            static const QRegularExpression umbruch(u"\r\n|\r|\n"_s);
            // The alternation tries "\r\n" first, so a CRLF counts as one break. "a\r\nb" gives
            // "a", a paragraph break, then "b".
            const QStringList absaetze = text.split(umbruch);
            for (qsizetype i = 0; i < absaetze.size(); ++i) {
                if (i > 0) {
                    ziel->insertControlCharacter(Als<css::text::XTextRange>(cursor_),
                                                 css::text::ControlCharacter::PARAGRAPH_BREAK,
                                                 true);
                    cursor_->collapseToEnd();
                }
                // With absorb set, the first insert replaces a selected range; collapsing after
                // each piece keeps the cursor behind what was written.
                ziel->insertString(Als<css::text::XTextRange>(cursor_), Ou(absaetze[i]), true);
                cursor_->collapseToEnd();
            }
            return true;
        } catch (...) {
            return false;
        }
    }

    bool loeschen() override
    {
        try {
            // With nothing selected, the one character right of the cursor is deleted; otherwise
            // the selection is deleted.
            if (cursor_->isCollapsed())
                cursor_->goRight(1, true);
            cursor_->setString(rtl::OUString());
            cursor_->collapseToEnd();
            return true;
        } catch (...) {
            return false;
        }
    }

    bool absatzEinfuegen() override
    {
        try {
            // Replaces a selected range with the break.
            cursor_->getText()->insertControlCharacter(Als<css::text::XTextRange>(cursor_),
                                                       css::text::ControlCharacter::PARAGRAPH_BREAK,
                                                       true);
            cursor_->collapseToEnd();
            return true;
        } catch (...) {
            return false;
        }
    }

    bool speichern() override
    {
        try {
            // A document that someone else holds opens read-only; storing
            // it fails.
            const Reference<css::frame::XStorable> ablage{dokument_, UNO_QUERY_THROW};
            if (ablage->isReadonly())
                return false;
            // Stores to the document's own location.
            ablage->store();
            return true;
        } catch (...) {
            return false;
        }
    }

    bool drucken() override
    {
        try {
            const Reference<css::view::XPrintable> druck{dokument_, UNO_QUERY_THROW};
            if (e_.druckDatei.isEmpty()) {
                // Wait makes print return only after the job has been handed over, so the document
                // is not closed under a running job.
                druck->print(Folge({Eigenschaft(u"Wait", true)}));
            } else {
                // With FileName set, the job is written into the file instead of going to the
                // printer.
                druck->print(Folge({Eigenschaft(u"Wait", true),
                                    Eigenschaft(u"FileName", dateiUrl(e_.druckDatei))}));
            }
            return true;
        } catch (...) {
            return false;
        }
    }

    bool beenden() override
    {
        // Always reports success; afterwards the destructor does nothing.
        dokumentSchliessen(dokument_);
        dokument_.clear();
        cursor_.clear();
        beendet_ = true;
        // The connection is passed on with the same settings, so that LibreOffice itself can be
        // ended when no documents are left in it.
        LibreOfficeBeendenWennLeer(lo_, e_);
        return true;
    }

private:
    // LibreOffice hands out an open document again instead of loading it
    // anew. An unchanged one is closed; one with changes stays, for the
    // user has not saved them.
    bool bereitsOffenesSchliessen(const rtl::OUString& url)
    {
        // Each component open on this URL is checked. Unchanged ones are closed; the first changed
        // one stops the search and refuses the load.
        const auto alle = lo_.desktop->getComponents()->createEnumeration();
        while (alle->hasMoreElements()) {
            const Reference<css::frame::XModel> modell{alle->nextElement(), UNO_QUERY};
            if (!modell.is() || modell->getURL() != url)
                continue;
            const Reference<css::util::XModifiable> m{modell, UNO_QUERY};
            if (m.is() && m->isModified())
                return false;
            dokumentSchliessen(Als<css::lang::XComponent>(modell));
        }
        return true;
    }

    // Throws when the document has no controller or frame; loslassen catches this.
    void zeigen()
    {
        const Reference<css::frame::XModel> modell{dokument_, UNO_QUERY_THROW};
        const auto fenster = modell->getCurrentController()->getFrame()->getContainerWindow();
        fenster->setVisible(true);
        if (const Reference<css::awt::XTopWindow> oben{fenster, UNO_QUERY}; oben.is())
            oben->toFront();
    }

    void loslassen()
    {
        if (beendet_)
            return;
        // No wish to see it, or nothing loaded.
        if (!sichtbar_ || !dokument_.is()) {
            // Nothing for the user to see: nothing is left running.
            beenden();
            return;
        }
        // A visible instance shows the document it already holds, and the object stays ended only
        // if showing failed.
        if (!headless_) {
            try {
                zeigen();
                return;
            } catch (...) {
            }
        }
        // A headless LibreOffice cannot show anything: the document comes
        // up in a visible one instead.
        const QString datei = datei_;
        beenden();
        if (auto v = LibreOfficeVerbinden(e_, false)) {
            // The temporary object loads the file with sichtbar_ set; its destructor at the end of
            // this block runs loslassen, which shows the document in this non-headless instance.
            // If loading fails, it is ended instead.
            LibreOfficeAnwendung sichtbar(std::move(*v), e_, false);
            sichtbar.sichtbarSetzen(true);
            sichtbar.oeffnen(datei);
        }
    }

    LibreOfficeVerbindung lo_;
    LibreOfficeEinstellungen e_;
    bool headless_;
    bool sichtbar_ = false;
    bool beendet_ = false;
    // The path last passed to a successful oeffnen, used to reopen the document in a visible
    // instance.
    QString datei_;
    Reference<css::lang::XComponent> dokument_;
    Reference<css::text::XTextCursor> cursor_;
};

} // namespace

bool LibreOfficeEingebaut()
{
    // This build has the engine.
    return true;
}

WordStarter LibreOfficeStarter(const LibreOfficeEinstellungen& einstellungen)
{
    // Each call connects anew. nurDrucken selects a headless instance, and nullptr means no
    // connection could be made.
    return [einstellungen](bool nurDrucken) -> std::unique_ptr<WordAnwendung> {
        auto v = LibreOfficeVerbinden(einstellungen, nurDrucken);
        if (!v)
            return nullptr;
        return std::make_unique<LibreOfficeAnwendung>(std::move(*v), einstellungen, nurDrucken);
    };
}

bool LibreOfficeBeenden(const LibreOfficeEinstellungen& einstellungen)
{
    // Connects headless, so no window appears; false only when no connection could be made.
    const auto v = LibreOfficeVerbinden(einstellungen, true);
    if (!v)
        return false;
    try {
        const auto alle = v->desktop->getComponents()->createEnumeration();
        // An exception while enumerating ends the closing silently; ending is still attempted.
        while (alle->hasMoreElements())
            dokumentSchliessen(Reference<css::lang::XComponent>{alle->nextElement(), UNO_QUERY});
    } catch (...) {
    }
    LibreOfficeBeendenWennLeer(*v, einstellungen);
    return true;
}

} // namespace tamu
