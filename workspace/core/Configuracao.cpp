// The user's settings and their start values.
#include "workspace/core/Configuracao.h"

#include <QDir>

QString PastaPrograma;

bool MostraEixos = true;
int DimensaoApoio = 20;
int DimensaoEixos = 35;
int DimensaoMaxPontual = 50;
int DimensaoMaxDistribuida = 50;
int NumDecimais = 3;
int FactorDeformada = 100;
double DeltaLaje = 1.0;
double EscalaDesenho = 40.0;
QString PastaTemporaria;
int DiametroMaximo = 25;
int DiametroMinimo = 10;
int DiametroMinimoEstribo = 6;
int EspacamentoMinimoEstribo = 75;
int Recobrimento = 25;
int DiametroMaximoLaje = 25;
int DiametroMinimoLaje = 10;
int EspacamentoMinimoLaje = 75;
int RecobrimentoLaje = 25;
int DiametroMaximoSapata = 25;
int DiametroMinimoSapata = 10;
int EspacamentoMaximoSapata = 250;
int RecobrimentoSapata = 25;
bool MostraDicas = true;
int EscalaDiagrama = 50;

void ReiniciaConfiguracao() {
  PastaPrograma.clear();
  MostraEixos = true;
  DimensaoApoio = 20;
  DimensaoEixos = 35;
  DimensaoMaxPontual = 50;
  DimensaoMaxDistribuida = 50;
  NumDecimais = 3;
  FactorDeformada = 100;
  DeltaLaje = 1.0;
  EscalaDesenho = 40.0;
  PastaTemporaria = QDir::tempPath() + QLatin1Char('/');
  DiametroMaximo = 25;
  DiametroMinimo = 10;
  DiametroMinimoEstribo = 6;
  EspacamentoMinimoEstribo = 75;
  Recobrimento = 25;
  DiametroMaximoLaje = 25;
  DiametroMinimoLaje = 10;
  EspacamentoMinimoLaje = 75;
  RecobrimentoLaje = 25;
  DiametroMaximoSapata = 25;
  DiametroMinimoSapata = 10;
  EspacamentoMaximoSapata = 250;
  RecobrimentoSapata = 25;
  MostraDicas = true;
  EscalaDiagrama = 50;
}
