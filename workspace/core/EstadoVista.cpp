// State of the main 3D view, the pixel mapping and the layer list.
#include "workspace/core/EstadoVista.h"

#include "workspace/core/Configuracao.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

EstadoVista Vista;
QImage ImagemDesenho;

double EstadoVista::H() const { return Radianos(AnguloH); }
double EstadoVista::V() const { return Radianos(AnguloV); }

void ReiniciaEstadoVista() { Vista = EstadoVista{}; }

int ParaPixel(double p) {
  // Clamping comes before rounding, so the cast to int always fits. For example, 3e9 becomes
  // 1000000, and under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
  if (std::isnan(p)) return static_cast<int>(-LimitePixel);
  return static_cast<int>(std::nearbyint(std::clamp(p, -LimitePixel, LimitePixel)));
}

// Metres times zoom plus pan. For example, x = 1.5 with EscalaDesenho 100 and a pan of 200 gives
// column 350.
double ColunaReal(const EstadoVista& vista, double x) { return x * EscalaDesenho + vista.DeslocamentoX; }
double LinhaReal(const EstadoVista& vista, double y) { return y * EscalaDesenho + vista.DeslocamentoY; }

int ProcuraCamada(const QString& Nome) {
  for (std::size_t i = 0; i < Vista.Camadas.size(); ++i)
    if (Vista.Camadas[i].Texto.compare(Nome, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

void AcrescentaCamada(const QString& Nome) {
  // The case-blind lookup stops duplicates, so "BEAM" is not added when "Beam" is present.
  if (ProcuraCamada(Nome) < 0) Vista.Camadas.push_back(ItemCamada{Nome, false});
}

bool CamadaVisivel(const QString& Nome) {
  // With the filter off, every name shows, even one that is not in the list.
  if (!Vista.LayerButton) return true;
  const int i = ProcuraCamada(Nome);
  return i >= 0 && Vista.Camadas[static_cast<std::size_t>(i)].Marcado;
}

bool CamadaNumero(int& Numero) {
  static const QRegularExpression inteiro(QStringLiteral("^[+-]?[0-9]+$"));
  for (const ItemCamada& c : Vista.Camadas) {
    // The pattern rejects spaces and decimals before toInt runs, and ok still rejects digit
    // strings beyond the int range, such as "99999999999".
    if (!c.Marcado || !inteiro.match(c.Texto).hasMatch()) continue;
    bool ok = false;
    const int n = c.Texto.toInt(&ok);
    if (!ok) continue;
    Numero = n;
    return true;
  }
  return false;
}

bool CamadaTipo(QString& Tipo) {
  for (const ItemCamada& c : Vista.Camadas) {
    if (!c.Marcado) continue;
    // The match is case-sensitive, so "rc" or "steel" does not count.
    if (c.Texto.contains(QStringLiteral("RC")) || c.Texto.contains(QStringLiteral("Steel"))) {
      Tipo = c.Texto;
      return true;
    }
  }
  return false;
}
