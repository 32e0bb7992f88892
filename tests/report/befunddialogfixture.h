/*
 * Provides a googletest fixture template for the report dialogs. SetUp copies the standard tables
 * into a fresh temporary directory and points the program and parameter settings at it. kontext()
 * hands the dialog a BefundKontext whose callbacks read and write fixture fields, so tests see
 * what the dialog did through aufrufe and the tables in daten. The PrintTo overloads make failing
 * QString and QStringList comparisons print as text.
 */
#pragma once

#include "core/einstellungen.h"
#include "data/tquery.h"
#include "data/ttable.h"
#include "report/befundformular.h"
#include "report/befundkontext.h"
#include "scripteddialogservice.h"
#include "standarddaten.h"
#include "tempverzeichnis.h"

#include <QHeaderView>
#include <QPoint>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// Defined inside Qt's namespace so that googletest's argument-dependent lookup finds them for
// QString and QStringList.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    using namespace Qt::Literals::StringLiterals;
    *os << '{' << l.join(u", "_s).toStdString() << '}';
}
QT_END_NAMESPACE

namespace tamu::test {

// One of the report dialogs over real tables in a temporary directory, with
// a main window that records what the dialog asks of it.
template <class Dialog> class BefundDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Qt::Literals::StringLiterals;
        // The data are copied first, and ParameterDatei and StammdatenVerzeichnis both point into
        // daten, so the dialog works on the temporary copy only.
        StandardDatenKopieren(daten.pfad());
        verzeichnisse.PrgDatenVerzeichnis = StandardPrgDatenVerzeichnis();
        verzeichnisse.ParameterDatei = daten.datei(u"Duzer.ini"_s);
        parameter.StammdatenVerzeichnis = daten.pfad();
    }

    // The callbacks both dialogs use; each test adds its own.
    BefundKontext kontext()
    {
        using namespace Qt::Literals::StringLiterals;
        BefundKontext k;
        k.verzeichnisse = &verzeichnisse;
        k.parameter = &parameter;
        k.formular = &formular;
        // Reads the field at each call, so a test may change aktuelleBefundID after the context
        // was built.
        k.aktuelleBefundID = [this] { return aktuelleBefundID; };
        // Records the call and empties aktuelleBefundID, so later calls of the aktuelleBefundID
        // callback return an empty ID.
        k.befundNeu = [this] {
            aufrufe << u"befundNeu"_s;
            aktuelleBefundID.clear();
        };
        k.befundLoeschen = [this](const QString& id) {
            aufrufe << u"befundLoeschen "_s + id;
            TTable t(daten.pfad(), u"Befunde.db"_s);
            // Deletes the row in the temporary Befunde.db; the && chain stops at the first failing
            // step and returns false when the table does not open or holds no row with that ID.
            return t.Open() && t.Locate(u"BefundID"_s, id) && t.Delete();
        };
        return k;
    }

    static void Ausfuehren(const QString& verzeichnis, const QString& sql)
    {
        TQuery q(verzeichnis);
        q.setSQL(sql);
        // A failing ASSERT ends only this helper; the error text and the SQL are printed with it.
        ASSERT_TRUE(q.ExecSQL()) << q.letzterFehler().toStdString() << " in " << sql.toStdString();
    }

    template <class T> T* el(const char16_t* name) const
    {
        // The template keyword is needed because dialog's type depends on the parameter Dialog.
        T* w = dialog.template findChild<T*>(QString::fromUtf16(name));
        // Non-fatal, so a missing child still returns nullptr to the caller.
        EXPECT_NE(w, nullptr);
        return w;
    }

    void zeigen()
    {
        dialog.show();
        // The wait returns false if the window never becomes exposed, which stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }

    void titelKlicken(int spalte)
    {
        QHeaderView* h = dialog.grid()->horizontalHeader();
        // Well inside the section, away from the resize grips.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(spalte) + 12, h->height() / 2));
    }

    ScriptedDialogService dialoge;
    TempVerzeichnis daten;
    Programmverzeichnisse verzeichnisse;
    Laufzeitparameter parameter;
    TBefundFormular formular;
    Dialog dialog;
    QString aktuelleBefundID;
    QStringList aufrufe;
};

} // namespace tamu::test
