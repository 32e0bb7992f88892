#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <vector>

namespace tamu {

class TMainForm;

// Every window of the program, created once at start in a fixed order and
// kept for the whole run.
struct Anwendungsfenster {
    std::unique_ptr<TMainForm> MainForm;
    // The dialogs, in creation order.
    std::vector<std::unique_ptr<QDialog>> dialoge;

    QDialog* dialog(const QString& objektName) const;
    template <class T> T* finde() const
    {
        for (const auto& d : dialoge) {
            if (auto* gefunden = qobject_cast<T*>(d.get()))
                return gefunden;
        }
        return nullptr;
    }
    ~Anwendungsfenster();
};

// programmVerzeichnis: the executable's directory; basis: where the working
// directories are.
std::unique_ptr<Anwendungsfenster> HauptfensterAnlegen(const QString& programmVerzeichnis,
                                                       const QString& basis);
// Makes the main window the dialog's parent, keeping it a window of its own.
void FensterAnHauptfensterHaengen(QDialog& dialog, QWidget& hauptfenster);
// The other windows, in their fixed order, each with the main window as its
// parent, then made known to the main window.
void WeitereFensterAnlegen(Anwendungsfenster& fenster);
// Every window at once.
std::unique_ptr<Anwendungsfenster> FensterAnlegen(const QString& programmVerzeichnis,
                                                  const QString& basis);

// The start as the program runs it: the main window is created and shown;
// the other windows follow right after its first paint, and its show step
// after them. Nothing is shown when the main window's creation asked to end
// the program.
std::unique_ptr<Anwendungsfenster> AnwendungStarten(const QString& programmVerzeichnis,
                                                    const QString& basis);

} // namespace tamu
