#pragma once

// The drive's cosine for a vector of phases, shared by the kernels that put columns and those
// that put points in vector lanes, so that both take the very same operations. Internal linkage
// and built-ins alone, as the kernels' own headers ask.

#include <cstdint>

namespace pendulums::monodromy {
namespace {

// cos x for phases from 0 to 2 pi and a rounding more, where a reduction by a two-part pi / 2
// loses nothing; the caller sends anything else to the library. The polynomials are the
// classical minimax ones on [-pi/4, pi/4], good to below an ulp. V is a vector of doubles, Bits
// the vector of 64-bit integers of its size. (Vectors go by reference: a vector returned by
// value would ask for a calling convention of the wider instruction sets.)
template <typename V, typename Bits>
[[gnu::always_inline]] inline void reducedCosine(const V& x, V& out) {
  constexpr double twoOverPi = 6.36619772367581382433e-01;
  constexpr double shifter = 0x1.8p52;
  constexpr double pio2Head = 1.57079632673412561417e+00;  // 33 bits: k * pio2Head is exact
  constexpr double pio2Tail = 6.07710050650619224932e-11;
  const V shifted = x * twoOverPi + shifter;
  Bits quadrant;
  __builtin_memcpy(&quadrant, &shifted, sizeof quadrant);
  const V k = shifted - shifter;
  const V r = (x - k * pio2Head) - k * pio2Tail;
  const V z = r * r;

  constexpr double c1 = 4.16666666666666019037e-02, c2 = -1.38888888888741095749e-03,
                   c3 = 2.48015872894767294178e-05, c4 = -2.75573143513906633035e-07,
                   c5 = 2.08757232129817482790e-09, c6 = -1.13596475577881948265e-11;
  const V cp = z * (c1 + z * (c2 + z * (c3 + z * (c4 + z * (c5 + z * c6)))));
  const V hz = 0.5 * z;
  const V wv = 1.0 - hz;
  const V cosR = wv + (((1.0 - wv) - hz) + z * cp);

  constexpr double s1 = -1.66666666666666324348e-01, s2 = 8.33333333332248946124e-03,
                   s3 = -1.98412698298579493134e-04, s4 = 2.75573137070700676789e-06,
                   s5 = -2.50507602534068634195e-08, s6 = 1.58969099521155010221e-10;
  const V sp = s2 + z * (s3 + z * (s4 + z * (s5 + z * s6)));
  const V v = z * r;
  const V sinR = r + v * (s1 + z * sp);

  // cos x is cos r, -sin r, -cos r, sin r in quadrants 0 to 3.
  Bits cosBits, sinBits;
  __builtin_memcpy(&cosBits, &cosR, sizeof cosBits);
  __builtin_memcpy(&sinBits, &sinR, sizeof sinBits);
  const Bits odd = -(quadrant & 1);
  const Bits sign = ((quadrant + 1) & 2) << 62;
  const Bits bits = ((sinBits & odd) | (cosBits & ~odd)) ^ sign;
  __builtin_memcpy(&out, &bits, sizeof out);
}

}  // namespace
}  // namespace pendulums::monodromy
