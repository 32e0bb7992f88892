#pragma once

#include <QString>

class QWidget;

namespace tamu {

class TBefundFormular;
class TTable;

// Puts the captions and tooltips of the technical-terms table in the data
// directory onto the check boxes, radio buttons and KVLabel of the report
// form. Without the table the form keeps the captions it has.
void KomponentenBeschriftungenDefinieren(TBefundFormular& formular,
                                         const QString& stammdatenVerzeichnis);

// One control, with the terms table open: its caption becomes the row's
// TextImProgramm and its tooltip TextImAusdruck. Other controls and controls
// without a row stay as they are.
void KomponentenBeschriftungHolen(QWidget* komponente, TTable& fachbegriffe);

} // namespace tamu
