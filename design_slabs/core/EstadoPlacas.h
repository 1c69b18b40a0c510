// State of the slab design, footing design and column windows: their sheet lists,
// the slab-wide bar list with the storage it lives in, and what the slab design
// reads from and writes to its window.
#pragma once

#include "design_frames/core/EstadoDimensionamento.h"
#include "design_frames/core/Folhas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <unordered_map>

extern ListaFolhas FolhasPlacas;      // slab design window
extern ListaFolhas FolhasFundacoes;   // footing design window
extern ListaFolhas FolhasPilares;     // column window
// The bars of the whole slab design; null until a slab design has run.
extern Armadura ListaArmadurasPlacas;
extern Armadura FimListaArmadurasPlacas;
// Storage of every bar, anchorage node and sample of the last slab design; it lives
// apart from the frame design's, so a press of either keeps the other's bars.
extern ArenaDimensionamento ArenaPlacas;
// The slab window's view angle boxes, view blocks and message list (ListBox1).
extern DadosJanelaDim EstadoJanelaPlacas;
// Called after a slab design message is added; set by the window, kept by the reset.
extern std::function<void(const QString&)> MostraMensagemPlacas;

// Called with the first bar of each strip designed, so the window can draw the
// strip's bars on its 3D view as they come; set by the window, kept by the reset.
extern std::function<void(Armadura)> MostraArmadurasFaixa;

// Adds one line to the slab window's message list; while a floor's lines are
// gathered (AvisosDaLaje), to that floor's lines.
void MensagemPlacas(const QString& linha);

// While one lives, the slab window's message lines are gathered for floor Nome and,
// when it goes, listed once each in the order they first came: a line that came
// more than once followed by how many times it came on that floor.
class AvisosDaLaje {
 public:
  explicit AvisosDaLaje(const QString& Nome);
  ~AvisosDaLaje();
  AvisosDaLaje(const AvisosDaLaje&) = delete;
  AvisosDaLaje& operator=(const AvisosDaLaje&) = delete;
  void Junta(const QString& linha);

 private:
  QString nome;
  QStringList linhas;  // distinct, in order of arrival
  QList<int> vezes;
  std::unordered_map<QString, qsizetype> indice;  // line -> its place in linhas
  AvisosDaLaje* anterior;
};

// While one lives, the design records (NovaArmadura, NovaAmarracao,
// NovoPontoDimensionamento) come from ArenaPlacas, and the frame design's working
// lists are put back as they were when it ends.
class UsaArenaPlacas {
 public:
  UsaArenaPlacas();
  ~UsaArenaPlacas();
  UsaArenaPlacas(const UsaArenaPlacas&) = delete;
  UsaArenaPlacas& operator=(const UsaArenaPlacas&) = delete;

 private:
  PontoDimensionamento *pontos, *fimPontos;
  Armadura corrente, fimCorrente;
};
// The column window's bars; null until its first "Dimensiona".
extern Armadura ListaArmadurasPilares;

// Back to the state before any slab, footing or column design (footings included).
void ReiniciaEstadoPlacas();

// Appends a bar to the strip's bar list (ListaArmadurasCorrente): it fills the end
// record, a new end record follows, and both ends share one new empty anchorage
// node. Returns the filled record.
Armadura NovaArmaduraFaixa(const Ponto& P1, const Ponto& P2, int NS, TipoA1 Tipo1, TipoA2 Tipo2, int Dn,
                           const QString& LajeTipo = QString());
