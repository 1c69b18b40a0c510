// Slab design tests: a clean design state with the floor-bar options set, interior
// grillage bars and floor edges on the calculation list, and a result store.
#pragma once

#include "analysis/core/EstadoAnalise.h"
#include "analysis/core/EstadoEsforcos.h"
#include "design_frames/core/EstadoDimensionamento.h"
#include "design_slabs/core/EstadoPlacas.h"
#include "design_slabs/core/FaixasLaje.h"
#include "support/CaixasTeste.h"
#include "workspace/core/Configuracao.h"
#include "workspace/core/Consultas.h"
#include "workspace/core/EstadoWorkspace.h"
#include "workspace/core/VistaRegistos.h"

#include <gtest/gtest.h>

#include <vector>

class TestePlacas : public ::testing::Test {
 protected:
  void SetUp() override {
    Limpa();
    DiametroMinimoLaje = 10;
    DiametroMaximoLaje = 25;
    EspacamentoMinimoLaje = 75;
    RecobrimentoLaje = 25;
  }
  void TearDown() override { Limpa(); }
  static void Limpa() {
    ReiniciaEstadoWorkspace();
    ReiniciaEstadoAnalise();
    ReiniciaEstadoEsforcos();
    ReiniciaEstadoDimensionamento();
    ReiniciaEstadoPlacas();
    ReiniciaConfiguracao();
  }
  // An interior grillage bar of floor "L1": b 0.5, h 0.2, fsyd 435, fcd 20.
  static Aponta Interior(Ponto a, Ponto b, double h = 0.2, const char* laje = "L1") {
    Apontar r;
    r.Tipos = Elmnt;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[1] = laje;
    r.Texto[2] = "RC Beam";
    r.Texto[3] = "N Contorno";
    r.Texto[6] = "Not Dim";
    r.Int[2] = 0.5;
    r.Int[3] = h;
    r.Int[11] = 435;
    r.Int[12] = 20;
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  // A floor edge with standard bars of 10 mm at 0.2 m on both layers, on the
  // calculation list and on the model (where the floor's centroid is measured).
  static Aponta Aresta(Ponto a, Ponto b, const char* laje = "L1", const char* produto = "") {
    Apontar r;
    r.Tipos = Lajes;
    r.Pontos1 = a;
    r.Pontos2 = b;
    r.Texto[1] = laje;
    r.Texto[4] = produto;
    r.Int[13] = 10;
    r.Int[14] = 0.2;
    r.Int[15] = 10;
    r.Int[16] = 0.2;
    AcrescentaNoFim(FimDaLista(ListaModelo), r);
    Aponta fim = FimDaLista(ListaCalculo);
    AcrescentaNoFim(fim, r);
    return fim;
  }
  // One case and one column for every bar of the calculation list, all zero.
  static void Resultados() {
    const int barras = ContaElementos(ListaCalculo);
    NumCasos = NumColunas = 1;
    TabelaEquacoes.assign(2, std::vector<std::vector<Equacoes>>(2, std::vector<Equacoes>(std::size_t(barras + 1))));
    EsforcosCalculados = true;
  }
  static Equacoes& Barra(int n) { return TabelaEquacoes[1][1][std::size_t(n)]; }

  // A fresh sample list of the AsN3 values given, sample k from 0.001 + 0.1 k to
  // 0.1 (k + 1) m along x on a 0.5 x 0.2 bar; returns its end record.
  static PontoDimensionamento* Amostras(const std::vector<double>& AsN3) {
    ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
    PontoDimensionamento* t = ListaPontosDimensionamento;
    for (std::size_t k = 0; k < AsN3.size(); ++k) {
      t->AsN3 = AsN3[k];
      t->PontoSeccao = {0.001 + 0.1 * double(k), 0, 0};
      t->PontoFim = {0.1 * double(k + 1), 0, 0};
      t->BBarra = 0.5;
      t->HBarra = 0.2;
      PontoDimensionamento* n = NovoPontoDimensionamento();
      t->Next = n;
      n->Last = t;
      t = n;
    }
    FimListaPontosDimensionamento = t;
    return t;
  }

  // Walks the strip from S into a fresh sample list; returns the samples.
  static std::vector<PontoDimensionamento*> Percorre(Aponta S) {
    ListaPontosDimensionamento = FimListaPontosDimensionamento = NovoPontoDimensionamento();
    PontoDimensionamento* sentinela = ListaPontosDimensionamento;
    const MTX3D A = EixosLocais(*S);
    PercorreFaixa(S, sentinela, A, 0.1, A);
    std::vector<PontoDimensionamento*> v;
    for (PontoDimensionamento* p = ListaPontosDimensionamento; p->Next; p = p->Next) v.push_back(p);
    return v;
  }

  CaixasTeste caixas;
};
