// Edit operations on the selection: erase, move, copy, distance, split a bar,
// rotate about the line of sight and extend/trim to a limit bar, each with its undo
// group; plus the point protocol shared with the command box.
#pragma once

#include "workspace/core/Registos.h"
#include "workspace/core/VistaRegistos.h"

#include <QString>

// Point protocol of the tools: the first point given (metres), whether it has been
// given, and whether the second point has.
extern Ponto PontoBase;
extern bool PontoBaseDado;
extern bool SegundoPontoDado;
void ReiniciaEstadoEdicao();

// Entry points for the tool dispatch. All work on ListaSeleccao and change
// ListaModelo only through InsertPontos and the deletion journal; the view data come
// from Vista and EscalaDesenho. None of them redraws or empties the selection: the
// caller does. Copy, Insert Node, Rotate and Extend work out every new record first:
// when one would hold a number that is not finite, an error box titled with the
// command says "Value Error!" and nothing changes (the bool ones return false).
//
// Erase: deletes from the model the records on the selected records' ends; Todos
// (the OK answer) every kind, otherwise bars only. One undo group.
void ApagaSeleccao(bool Todos);
// Move, first point: deletes every record of any kind on the selected records' ends
// (the selected copies stay in the selection). The second point is CopiaSeleccao.
void MovePrimeiroPonto();
// Copy (and Move's second point): displaces every selection record by the target
// minus PontoBase, in place, and appends a copy of each to the model in one new
// undo group. A nodal load is not copied when no bar end lies within 0.001 m of its
// new place ("Copy of a Load without Node!") or a load of its name is already there
// ("Node Load already exists!"). Sets PontoBaseDado. Comando titles the refusal
// box ("Copy", or "Move" for Move's second point); a refusal displaces nothing.
bool CopiaSeleccao(double X, double Y, double Z, const QString& Comando = QStringLiteral("Copy"));
// Distance: the 3-D distance from PontoBase to (x, y, z), as the command box shows it.
QString TextoDistancia(double x, double y, double z);
// Insert Node: splits the first selected record at distance x from its end at
// PontoBase into two bars; nothing when x is within five pixels of either end or
// PontoBase is on neither end. Unnamed distributed loads on it are deleted (their
// own undo group); named ones are split with it. The bar's model record and those
// loads are removed as the records they are, whatever the zoom. One Undo restores
// bar and named loads.
bool InsereNoElemento(double x);
// Rotate: appends a copy of every selected record turned about the line of sight
// through PontoBase by A degrees, clockwise on the screen. One undo group.
bool RodaSeleccao(double A);
// Extend: the first selected bar is the limit; every later selected bar has its end
// nearer the meeting point moved onto the limit. Returns the empty text on success,
// or the command box text "Elements are coplanar or parallel" (a bar that misses the
// limit, runs parallel to it or along it in the projection plane, lies on the
// limit's ends within 0.0001 m, or would meet it more than 1000 times the longer of
// the two bars and the model's extent away), and then the model is unchanged. The
// limit always stays. Every change is one undo group, opened only when something
// changes. The selection is left starting at the first bar after the limit.
QString EstendeElementos();

// Rotates (X, Y) about (CX, CY) by A degrees clockwise (y upward).
void RodaPonto2D(double& X, double& Y, double CX, double CY, double A);
// Model point of the screen-plane coordinates U (right), V (up), metres, and the
// depth D along the line of sight: the inverse of InvertTo2D1 with U = x, V = -y,
// D = d for the view in Vista.
void PontoEcraPara3D(double& X, double& Y, double& Z, double U, double V, double D);
