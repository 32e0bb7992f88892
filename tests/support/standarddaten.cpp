/*
 * Finds the delivered StDaten and PrgDaten folders beside the test executable; copying stops the
 * test through a fatal assertion when the source folder is empty or any copy fails.
 */
#include "standarddaten.h"

#include "core/pfade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace tamu::test {

void StandardDatenKopieren(const QString& verzeichnis)
{
    const QDir quelle(QCoreApplication::applicationDirPath() + u"/StDaten"_s);
    const QStringList dateien = quelle.entryList(QDir::Files);
    ASSERT_FALSE(dateien.isEmpty()) << "no delivered tables beside the test executable";
    for (const QString& datei : dateien)
        ASSERT_TRUE(QFile::copy(quelle.filePath(datei), MitTrenner(verzeichnis) + datei));
}

QString StandardPrgDatenVerzeichnis()
{
    return MitTrenner(QCoreApplication::applicationDirPath() + u"/PrgDaten"_s);
}

} // namespace tamu::test
