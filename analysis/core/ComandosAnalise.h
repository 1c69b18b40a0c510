// The analysis commands of the main window without the window: the stage gate
// of the toolbar buttons with its refusal texts, the calculation copy,
// "Prepare Structure", "Rigidity", "Calculate Self Weight" and the flag
// handling around the earthquake commands.
#pragma once

#include <QString>
#include <functional>

// Toolbar buttons that need a stage.
enum class BotaoAnalise { Rigidez, Sismo, Esforcos, Envolvente, Reaccoes, M3, M2, Deformada, Betao, Placa, Fundacao };

// Refusal text of the button when its stage has not been reached, else empty.
QString RecusaBotao(BotaoAnalise b);
// Shows the refusal in an error box and answers false, or answers true.
bool PortaoBotao(BotaoAnalise b);

// ListaCalculo := a copy of every record of ListaModelo, in order (the old
// calculation list is freed).
void CopiaEstrutura();

// Largest magnitude of a value of a bar or nodal load (kN/m, kN, kNm) and of a
// floor load's pressure (kN/m2) that Prepare takes: beyond it no load is meant, and
// the floor's share of a bar could not be held.
inline constexpr double CargaMaxima = 1e8;
inline constexpr double PressaoLajeMaxima = 1e6;

// "Prepare Structure": "Create structure!" without bars; the copy; a load beyond
// CargaMaxima or PressaoLajeMaxima (or not a number) refused by name; the floor
// division ("Process incomplete...try again!" when it fails); the structure
// check; EstruturaPreparada := True when the check ran to its end, False when it
// was aborted. Answers whether the flag was set.
bool PreparaEstrutura();

// "Rigidity": transformation matrices, numbering, stiffness and elimination.
// False after an error box (nothing usable left in the working folder,
// RigidezCalculada cleared).
bool ExecutaRigidez();

// "Calculate Self Weight": replaces every "PP" load of the bars of the
// calculation list by a new one; the four flags are kept; the user's selection
// is given up.
void CalculaPesoProprio();

// "Calculate Earthquake" around the earthquake loads: RigidezCalculada is kept.
void CalculaSismos();

// Steps that other parts of the analysis provide: the floor division is
// DividirLaje (the main window installs it with its influence drawing), the
// structure check VerificaEstrutura1Click, the self weight GeraCargasPesoProprio
// and the earthquake loads CalculaSismo.
struct PassosAnalise {
  std::function<bool()> DividirLaje;
  std::function<bool()> VerificaEstrutura;
  std::function<void()> GeraCargasPesoProprio;
  std::function<void()> CalculaSismo;
};
PassosAnalise& passosAnalise();
// Puts the steps back to the ones above (tests).
void ReiniciaPassosAnalise();
