#include "word/libreoffice.h"

// Built without the LibreOffice SDK: every start fails, so the program
// reports that LibreOffice cannot be opened.

namespace tamu {

bool LibreOfficeEingebaut()
{
    return false;
}

WordStarter LibreOfficeStarter(const LibreOfficeEinstellungen&)
{
    return [](bool) -> std::unique_ptr<WordAnwendung> { return nullptr; };
}

bool LibreOfficeBeenden(const LibreOfficeEinstellungen&)
{
    return true;
}

} // namespace tamu
