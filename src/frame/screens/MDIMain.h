#pragma once
// The main frame of the whole game: maximised, with its background picture;
// every screen opens inside its desk.
#include <QMainWindow>

namespace corvana {

class MDIMain : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIMain(QWidget* parent = nullptr);
    ~MDIMain() override;
    // The frame's load: start-up of the databases, then the main menu. On a
    // database error shows it and returns false (the game then ends).
    bool carica();
    QWidget* desk() const { return desk_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QWidget* desk_;
};

}  // namespace corvana
