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
std::unique_ptr<Anwendungsfenster> FensterAnlegen(const QString& programmVerzeichnis,
                                                  const QString& basis);

} // namespace tamu
