#include "data/tquery.h"

namespace tamu {

struct TQuery::Impl {};

TQuery::TQuery() = default;
TQuery::~TQuery() = default;
TQuery::TQuery([[maybe_unused]] const QString& verzeichnis) {}
void TQuery::setVerzeichnis([[maybe_unused]] const QString& verzeichnis) {}
QString TQuery::verzeichnis() const {
    return {};
}
QStringList& TQuery::SQL() {
    static QStringList s;
    return s;
}
const QStringList& TQuery::SQL() const {
    static QStringList s;
    return s;
}
void TQuery::setSQL([[maybe_unused]] const QString& text) {}
void TQuery::setParameter([[maybe_unused]] const QString& name,
                          [[maybe_unused]] const QVariant& wert) {}
void TQuery::ParameterLeeren() {}
bool TQuery::Open() {
    return false;
}
bool TQuery::ExecSQL() {
    return false;
}
int TQuery::geaenderteZeilen() const {
    return 0;
}
void TQuery::Close() {}
bool TQuery::Active() const {
    return false;
}
QStringList TQuery::feldNamen() const {
    return {};
}
bool TQuery::FeldVorhanden([[maybe_unused]] const QString& feld) const {
    return false;
}
int TQuery::feldIndex([[maybe_unused]] const QString& feld) const {
    return 0;
}
bool TQuery::First() {
    return false;
}
bool TQuery::Last() {
    return false;
}
bool TQuery::Next() {
    return false;
}
bool TQuery::Prior() {
    return false;
}
bool TQuery::Eof() const {
    return false;
}
bool TQuery::Bof() const {
    return false;
}
bool TQuery::IstLeer() const {
    return false;
}
int TQuery::RecordCount() const {
    return 0;
}
int TQuery::RecNo() const {
    return 0;
}
bool TQuery::setRecNo([[maybe_unused]] int nummer) {
    return false;
}
bool TQuery::MoveBy([[maybe_unused]] int schritte) {
    return false;
}
bool TQuery::Locate([[maybe_unused]] const QString& feld, [[maybe_unused]] const QString& wert,
                    [[maybe_unused]] bool ohneGrossKlein) {
    return false;
}
QString TQuery::AlsText([[maybe_unused]] const QString& feld) const {
    return {};
}
bool TQuery::AlsBoolean([[maybe_unused]] const QString& feld) const {
    return false;
}
qint64 TQuery::AlsInteger([[maybe_unused]] const QString& feld) const {
    return 0;
}
QVariant TQuery::Wert([[maybe_unused]] const QString& feld) const {
    return {};
}
QVariant TQuery::Zelle([[maybe_unused]] int zeile, [[maybe_unused]] int spalte) const {
    return {};
}
QString TQuery::ZellText([[maybe_unused]] int zeile, [[maybe_unused]] int spalte) const {
    return {};
}
void TQuery::setFilter([[maybe_unused]] const QString& ausdruck) {}
QString TQuery::Filter() const {
    return {};
}
bool TQuery::setFiltered([[maybe_unused]] bool ein) {
    return false;
}
bool TQuery::Filtered() const {
    return false;
}
QString TQuery::letzterFehler() const {
    return {};
}

} // namespace tamu
