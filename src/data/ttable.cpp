#include "data/ttable.h"

namespace tamu {

struct TTable::Impl {};

TTable::TTable() = default;
TTable::~TTable() = default;
void TTable::setVerzeichnis([[maybe_unused]] const QString& verzeichnis) {}
void TTable::setDateiName([[maybe_unused]] const QString& dateiName) {}
QString TTable::verzeichnis() const {
    return {};
}
QString TTable::dateiName() const {
    return {};
}
QString TTable::pfad() const {
    return {};
}
bool TTable::Open() {
    return false;
}
void TTable::Close() {}
bool TTable::Active() const {
    return false;
}
TTable::Zustand TTable::State() const {
    return {};
}
QStringList TTable::feldNamen() const {
    return {};
}
bool TTable::FeldVorhanden([[maybe_unused]] const QString& feld) const {
    return false;
}
std::optional<FeldArt> TTable::feldArt([[maybe_unused]] const QString& feld) const {
    return {};
}
QString TTable::AlsText([[maybe_unused]] const QString& feld) const {
    return {};
}
bool TTable::AlsBoolean([[maybe_unused]] const QString& feld) const {
    return false;
}
qint64 TTable::AlsInteger([[maybe_unused]] const QString& feld) const {
    return 0;
}
QVariant TTable::Wert([[maybe_unused]] const QString& feld) const {
    return {};
}
bool TTable::IstNull([[maybe_unused]] const QString& feld) const {
    return false;
}
bool TTable::SetzeText([[maybe_unused]] const QString& feld, [[maybe_unused]] const QString& wert) {
    return false;
}
bool TTable::SetzeBoolean([[maybe_unused]] const QString& feld, [[maybe_unused]] bool wert) {
    return false;
}
bool TTable::SetzeInteger([[maybe_unused]] const QString& feld, [[maybe_unused]] qint64 wert) {
    return false;
}
bool TTable::SetzeNull([[maybe_unused]] const QString& feld) {
    return false;
}
bool TTable::Locate([[maybe_unused]] const QString& feld, [[maybe_unused]] const QString& wert,
                    [[maybe_unused]] bool ohneGrossKlein) {
    return false;
}
bool TTable::Append() {
    return false;
}
bool TTable::Insert() {
    return false;
}
bool TTable::Edit() {
    return false;
}
bool TTable::Post() {
    return false;
}
void TTable::Cancel() {}
bool TTable::Delete() {
    return false;
}
bool TTable::Refresh() {
    return false;
}
bool TTable::First() {
    return false;
}
bool TTable::Last() {
    return false;
}
bool TTable::Next() {
    return false;
}
bool TTable::Prior() {
    return false;
}
bool TTable::Eof() const {
    return false;
}
bool TTable::Bof() const {
    return false;
}
bool TTable::IstLeer() const {
    return false;
}
int TTable::RecordCount() const {
    return 0;
}
int TTable::RecNo() const {
    return 0;
}
bool TTable::MoveBy([[maybe_unused]] int schritte) {
    return false;
}
void TTable::setFilter([[maybe_unused]] const QString& ausdruck) {}
QString TTable::Filter() const {
    return {};
}
bool TTable::setFiltered([[maybe_unused]] bool ein) {
    return false;
}
bool TTable::Filtered() const {
    return false;
}
QString TTable::letzterFehler() const {
    return {};
}

} // namespace tamu
namespace tamu {
TTable::TTable([[maybe_unused]] const QString& v, [[maybe_unused]] const QString& n) {}
} // namespace tamu
