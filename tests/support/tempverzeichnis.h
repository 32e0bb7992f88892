#pragma once

#include "core/pfade.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamu::test {

// A fresh directory for one test; its path ends with the separator, as the
// program's directories do.
class TempVerzeichnis {
public:
    TempVerzeichnis() { EXPECT_TRUE(dir_.isValid()); }
    QString pfad() const { return MitTrenner(dir_.path()); }
    QString datei(const QString& name) const { return pfad() + name; }

private:
    QTemporaryDir dir_;
};

} // namespace tamu::test
