// Drawing library: local axes of a bar or of the view (Eixos3D) and the
// projection of model records onto the view plane.
#pragma once

// 3 x 3 matrix whose row i (1..3) is local axis i in global coordinates; index 0
// of each dimension is unused so that M[i][j] reads as in the formulas.
struct MTX3D {
  double m[4][4] = {};
  double* operator[](int i) { return m[i]; }
  const double* operator[](int i) const { return m[i]; }
};

// Rows of M for the plan angle A1, elevation A2 and roll alfa (radians).
// Row 1 = (cos A1 cos A2, sin A1 cos A2, -sin A2). At alfa = 0 row 2 =
// (-sin A1, cos A1, 0) and row 3 = row 1 x row 2. A positive alfa turns the frame
// right-handedly about row 1, carrying row 2 towards row 3:
//   row2' = cos alfa row2 + sin alfa row3,  row3' = -sin alfa row2 + cos alfa row3.
void Eixos3D(MTX3D& M, double A1, double A2, double alfa);
