#pragma once
// A small circuit model for asking what a network does with the values a
// window shows: two-ports as ABCD (chain) matrices over complex numbers,
// cascaded in the order they are drawn, put between a source and a load.
// Everything is in ohms, henries, farads, hertz and metres.
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <initializer_list>
#include <numbers>

namespace circuit {

using Complex = std::complex<double>;

inline double omega(double hertz) {
    return 2 * std::numbers::pi * hertz;
}

// The impedance of an ideal part at a frequency.
inline Complex resistor(double ohms, double) {
    return {ohms, 0};
}
inline Complex inductor(double henries, double hertz) {
    return {0, omega(hertz) * henries};
}
inline Complex capacitor(double farads, double hertz) {
    return {0, -1 / (omega(hertz) * farads)};
}
inline Complex series(Complex a, Complex b) {
    return a + b;
}
inline Complex parallel(Complex a, Complex b) {
    return a * b / (a + b);
}

// A two-port: V1 = A V2 + B I2, I1 = C V2 + D I2, I2 flowing out of port 2.
struct TwoPort {
    Complex a{1}, b{0}, c{0}, d{1};

    TwoPort then(const TwoPort &next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d};
    }

    // The impedance seen at port 1 with port 2 loaded by `load`, and the
    // other way round.
    Complex inputImpedance(Complex load) const { return (a * load + b) / (c * load + d); }
    Complex outputImpedance(Complex source) const { return (d * source + b) / (c * source + a); }

    // The power the load takes, against what the source would give a load
    // matched to it, in dB (0 for a lossless match, negative below).
    double transducerGainDb(Complex source, Complex load) const {
        const Complex denominator = a * load + b + c * source * load + d * source;
        const double gain = 4 * source.real() * load.real() * std::norm(load / denominator) / std::norm(load);
        return 10 * std::log10(gain);
    }

    // The voltage on the load, against the voltage with the network left out
    // (source straight on the load), in dB.
    double insertionGainDb(Complex source, Complex load) const {
        const Complex withNetwork = load / (a * load + b + c * source * load + d * source);
        const Complex without = load / (source + load);
        return 20 * std::log10(std::abs(withNetwork / without));
    }
};

// An impedance in the series arm, and one across the line.
inline TwoPort seriesArm(Complex z) {
    return {1, z, 0, 1};
}
inline TwoPort shuntArm(Complex z) {
    return {1, 0, 1.0 / z, 1};
}

// A lossless line of characteristic impedance z0 and the given electrical
// length in degrees.
inline TwoPort line(double z0, double degrees) {
    const double beta = degrees * std::numbers::pi / 180;
    return {std::cos(beta), Complex(0, z0 * std::sin(beta)), Complex(0, std::sin(beta) / z0), std::cos(beta)};
}

// An ideal transformer of turns ratio n:1 (voltage at port 1 n times port 2).
inline TwoPort transformer(double n) {
    return {n, 0, 0, 1 / n};
}

inline TwoPort cascade(std::initializer_list<TwoPort> parts) {
    TwoPort whole;
    for (const TwoPort &p : parts)
        whole = whole.then(p);
    return whole;
}

// A network with an impedance bridged across it, from its input terminal to
// its output terminal (a bridged T): the two are in parallel as two-ports,
// so their admittance matrices add.
inline TwoPort bridged(const TwoPort &network, Complex bridge) {
    const Complex y11 = network.d / network.b + 1.0 / bridge, y22 = network.a / network.b + 1.0 / bridge;
    const Complex y12 = -(network.a * network.d - network.b * network.c) / network.b - 1.0 / bridge;
    const Complex y21 = -1.0 / network.b - 1.0 / bridge;
    return {-y22 / y21, -1.0 / y21, -(y11 * y22 - y12 * y21) / y21, -y11 / y21};
}

// The reflection a load makes on a line or source of impedance z0, and the
// standing-wave ratio that follows.
inline double reflection(Complex load, Complex z0) {
    return std::abs((load - std::conj(z0)) / (load + z0));
}
inline double swr(Complex load, Complex z0) {
    const double rho = reflection(load, z0);
    return rho >= 1 ? INFINITY : (1 + rho) / (1 - rho);
}

// The frequency in [from, to] where `response` is lowest (a notch), found on
// a logarithmic grid and then refined by golden-section search.
inline double deepestPoint(const std::function<double(double)> &response, double from, double to) {
    const int steps = 2000;
    double best = from, lowest = response(from);
    for (int i = 1; i <= steps; ++i) {
        const double f = from * std::pow(to / from, double(i) / steps);
        const double r = response(f);
        if (r < lowest) lowest = r, best = f;
    }
    double lo = best / std::pow(to / from, 1.0 / steps), hi = best * std::pow(to / from, 1.0 / steps);
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 100; ++i) {
        const double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
        if (response(x1) < response(x2))
            hi = x2;
        else
            lo = x1;
    }
    return (lo + hi) / 2;
}

// Two three-terminal two-ports side by side, inputs joined and outputs
// joined over a common return (a twin-T): their admittance matrices add.
// Each needs a series path from input to output (B not 0).
inline TwoPort inParallel(const TwoPort &p, const TwoPort &q) {
    const auto admittances = [](const TwoPort &t) {
        return std::array<Complex, 4>{t.d / t.b, -(t.a * t.d - t.b * t.c) / t.b, -1.0 / t.b, t.a / t.b};
    };
    const std::array<Complex, 4> x = admittances(p), z = admittances(q);
    const Complex y11 = x[0] + z[0], y12 = x[1] + z[1], y21 = x[2] + z[2], y22 = x[3] + z[3];
    return {-y22 / y21, -1.0 / y21, -(y11 * y22 - y12 * y21) / y21, -y11 / y21};
}

// The frequency in [from, to] where `response` crosses `level`, found by
// bisection on a logarithmic scale; the response must cross it once there.
inline double crossing(const std::function<double(double)> &response, double level, double from, double to) {
    const bool risingAbove = response(from) < level;
    double lo = from, hi = to;
    for (int i = 0; i < 200; ++i) {
        const double mid = std::sqrt(lo * hi);
        if ((response(mid) < level) == risingAbove)
            lo = mid;
        else
            hi = mid;
    }
    return std::sqrt(lo * hi);
}

} // namespace circuit
