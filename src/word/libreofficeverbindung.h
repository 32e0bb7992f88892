#pragma once

#include "word/libreoffice.h"
#include "word/unohilfe.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <optional>

namespace tamu {

// A connection to a running LibreOffice.
struct LibreOfficeVerbindung {
    uno::Reference<uno::css::uno::XComponentContext> kontext;
    uno::Reference<uno::css::frame::XDesktop2> desktop;
};

// The folder of soffice, with its separator.
QString LibreOfficeProgrammVerzeichnis(const LibreOfficeEinstellungen& einstellungen);

// Starts soffice with the program's profile (headless when it will only
// print) and connects to it. A LibreOffice already running with that
// profile takes over the start, so its documents stay open. Nothing when
// LibreOffice is missing or does not answer in time; a process that was
// started but never answered is ended.
std::optional<LibreOfficeVerbindung> LibreOfficeVerbinden(const LibreOfficeEinstellungen& e,
                                                          bool headless);

// Ends the instance behind the connection when no document is open in it
// any more, and waits a few seconds until the profile is free again.
void LibreOfficeBeendenWennLeer(const LibreOfficeVerbindung& verbindung,
                                const LibreOfficeEinstellungen& e);

} // namespace tamu
