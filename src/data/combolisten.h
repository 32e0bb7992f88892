#pragma once

#include <QString>

class QComboBox;

namespace tamu {

// Fills the list with a single blank and the distinct trimmed, non-empty
// values of a column; the typed text stays.
void ComboBoxListeMitFeldWertenBefuellen(QComboBox* comboBox, const QString& verzeichnis,
                                         const QString& spalte, const QString& tabellenDatei);

// The two free-text combo lists of the report form, from "Befunde.db".
void DiagnoseUndSonstigeStComboBoxesBefuellen(QComboBox* sonstigeSt, QComboBox* logopDiagnose,
                                              const QString& stammdatenVerzeichnis);

} // namespace tamu
