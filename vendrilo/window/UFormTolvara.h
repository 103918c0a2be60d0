#pragma once

#include "UEntornoTolvara.h"
#include "UGuardaTolvara.h"
#include "URecorridoTolvara.h"
#include "UTextosTolvara.h"
#include "Utablerotolvara.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QMenuBar;
class TImagen;
class TRectangulo;
class TRejilla;

// The one window of the sowing game: the board grid, the scores, the turn
// square and the menu.
//
// Every move runs inside one handler, synchronously: the user's click, the
// machine's replies with their announcements, the slow display and the end of
// the game. While such a handler runs, the window's TGuardaJugada drops every
// click and key meant for it or for its menus and shows a busy cursor, and a
// close request from the window system waits for the end of the move, when
// the leave question is asked; message boxes opened by the move still take
// their own input, and a key held down acts once.
//
// Each control and menu item carries its name of the design as its object
// name (SGTablero, LTurno, BIniUsu...). The game state is read through
// Vista(), which changes nothing.
class TFormTolvara : public QMainWindow {
    Q_OBJECT
public:
    /// What the window's game state holds, read without changing it.
    struct TVista {
        /// Depth of the machine's game tree, 1 to 4.
        std::uint8_t Nivel;
        /// The current game; null before the first one.
        const TTablero* Tablero;
        /// The position just before the user's last accepted move.
        TInstantanea Anterior;
    };

    /// Builds the window; without `entorno` the real boxes and wait are used.
    explicit TFormTolvara(TEntorno* entorno = nullptr, QWidget* padre = nullptr);
    ~TFormTolvara() override;

    TVista Vista() const { return {Nivel, Tablero.get(), Anterior}; }

    /// Start values of the game state.
    void FormCreate();
    /// Starts a game at `posicion` with `turno` to move (1 the user, 0 the
    /// machine), as a new game starts at the opening: the board shown, the
    /// machine's moves played while it is to move, the grid ready.
    void EmpezarPartida(const TInstantanea& posicion, std::uint8_t turno);
    /// Writes the twelve cells in sowing order from (col, fila), one second
    /// apart when the delay is on, then the turn square and both scores.
    void MostrarTablero(int col, int fila);
    /// Plays the machine's moves while it is to move and the game goes on.
    void JuegaMaquina();
    /// Final display from the pit just played, then the verdict.
    void FinDeJuego(int col, int fila);

    void BIniUsuClick();
    void BIniMaqClick();
    void SGTableroClick();
    void BSiClick();
    void BNoClick();
    void B1Click();
    void B2Click();
    void B3Click();
    void B4Click();
    void Image1DblClick();
    void BTrucoClick();
    void Ayuda1Click();
    void BSalirClick();
    /// Asks before leaving; on consent says goodbye and releases the board.
    void FormClose(QCloseEvent* accion);

    /// True while a handler that plays or shows a move runs.
    bool EnJugada() const { return guarda_.EnJugada(); }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    class TInformeVentana;

    // Controls, from the bottom of the stacking order up.
    TImagen* Image1;
    QLabel* Label1;
    QLabel* LPuntosMaq;
    QLabel* Label2;
    QLabel* LPuntosUsu;
    QLabel* Label3;
    QLabel* LTurno;
    TRectangulo* Shape1;
    TRectangulo* Shape2;
    TRectangulo* Shape3;
    TRejilla* SGTablero;

    // The menu.
    QMenuBar* MainMenu1;
    QMenu* BJuego;
    QMenu* BNuevo;
    QAction* BIniUsu;
    QAction* BIniMaq;
    QMenu* BRetardo;
    QAction* BSi;
    QAction* BNo;
    QMenu* BNivel;
    QAction* B1;
    QAction* B2;
    QAction* B3;
    QAction* B4;
    QAction* N1;
    QAction* BSalir;
    QAction* BTruco;
    QAction* Ayuda1;

    /// Depth of the machine's game tree, 1 to 4.
    std::uint8_t Nivel = 2;
    /// The current game; null before the first one.
    std::unique_ptr<TTablero> Tablero;
    /// The position just before the user's last accepted move.
    TInstantanea Anterior{};

    /// Gives each control and menu item its name of the design as object name.
    void NombrarControles();

    void CrearControles();
    void CrearMenu();
    /// The board at `posicion` with `turno` to move, shown from the start.
    void PonerPosicion(const TInstantanea& posicion, std::uint8_t turno);
    /// Plays the user's accepted move and the machine's replies.
    void MoverUsuario(TCelda celda);
    void PonerNivel(std::uint8_t nivel);
    void ActivarMenus(bool activos);
    void ActivarRejilla(bool activa);
    void PintarTurno(Textos::TEstadoTurno estado);
    void PonerPuntos(QLabel* etiqueta, std::uint8_t lado);
    void Aviso(const char* texto);
    void Aviso(const QString& texto);

    std::unique_ptr<TEntorno> propio_;
    TEntorno* entorno_;
    TGuardaJugada guarda_;
};
