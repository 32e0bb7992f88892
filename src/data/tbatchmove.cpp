#include "data/tbatchmove.h"

namespace tamu {

void TBatchMove::setQuelle(TTable* tabelle) {
    m_tabelle = tabelle;
    m_abfrage = nullptr;
}
void TBatchMove::setQuelle(TQuery* abfrage) {
    m_abfrage = abfrage;
    m_tabelle = nullptr;
}
void TBatchMove::setZiel(const QString& verzeichnis, const QString& dateiName) {
    m_zielVerzeichnis = verzeichnis;
    m_zielDatei = dateiName;
}
void TBatchMove::setModus(Modus modus) {
    m_modus = modus;
}
QStringList& TBatchMove::Mappings() {
    return m_mappings;
}
bool TBatchMove::Execute() {
    return false;
}
int TBatchMove::bewegteZeilen() const {
    return m_bewegt;
}
QString TBatchMove::letzterFehler() const {
    return m_fehler;
}

} // namespace tamu
