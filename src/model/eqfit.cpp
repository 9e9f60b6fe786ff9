// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eqfit.h"

#include "model/eqresponse.h"

#include <algorithm>
#include <cmath>

namespace EqFit {

namespace {

using HeadsetMessages::BandCount;
using HeadsetMessages::Gains;
using HeadsetMessages::MaxGain;
using HeadsetMessages::MinGain;

const QVector<double> &table(int band, int gain)
{
    return EqResponse::BandModel::tables()[size_t(band)][size_t(gain - MinGain)];
}

// The bands' summed response taken from the whole-dB tables, for real gains linearly
// between the two whole ones around them: the continuous stage works on the same
// responses the whole-dB stage compares.
QVector<double> tableResponse(const std::array<double, BandCount> &gains)
{
    QVector<double> sum(EqResponse::GridSize, 0.0);
    for (int b = 0; b < BandCount; ++b) {
        const double g = std::clamp(gains[size_t(b)], double(MinGain), double(MaxGain));
        const int low = std::min(int(std::floor(g)), MaxGain - 1);
        const double t = g - low;
        const QVector<double> &lo = table(b, low);
        const QVector<double> &hi = table(b, low + 1);
        for (int i = 0; i < sum.size(); ++i) {
            sum[i] += lo[i] + t * (hi[i] - lo[i]);
        }
    }
    return sum;
}

// Sum of squares of (d - mean d) over the grid: the squared distance after the offset.
double centredSquares(const QVector<double> &d)
{
    double s = 0.0;
    double s2 = 0.0;
    for (const double v : d) {
        s += v;
        s2 += v * v;
    }
    return std::max(0.0, s2 - s * s / d.size());
}

QVector<double> difference(const QVector<double> &target, const QVector<double> &response)
{
    QVector<double> d(target.size());
    for (int i = 0; i < d.size(); ++i) {
        d[i] = target[i] - response[i];
    }
    return d;
}

// Solves a x = y for a symmetric positive definite a (Cholesky); false when it is not.
bool solve(std::array<std::array<double, BandCount>, BandCount> a, std::array<double, BandCount> &x)
{
    const int n = BandCount;
    for (int j = 0; j < n; ++j) {
        double d = a[j][j];
        for (int k = 0; k < j; ++k) {
            d -= a[j][k] * a[j][k];
        }
        if (d <= 1e-12) {
            return false;
        }
        a[j][j] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (int k = 0; k < j; ++k) {
                s -= a[i][k] * a[j][k];
            }
            a[i][j] = s / a[j][j];
        }
    }
    for (int i = 0; i < n; ++i) {
        double s = x[i];
        for (int k = 0; k < i; ++k) {
            s -= a[i][k] * x[k];
        }
        x[i] = s / a[i][i];
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = x[i];
        for (int k = i + 1; k < n; ++k) {
            s -= a[k][i] * x[k];
        }
        x[i] = s / a[i][i];
    }
    return true;
}

// Least squares over real gains within the range: damped Gauss-Newton steps on the
// centred difference, each held within -12..12 and taken only when it lowers the error.
std::array<double, BandCount> continuousFit(const QVector<double> &target)
{
    const int n = target.size();
    std::array<double, BandCount> x {};
    double error = centredSquares(difference(target, tableResponse(x)));
    for (int iteration = 0; iteration < 30; ++iteration) {
        const QVector<double> d = difference(target, tableResponse(x));
        // Columns: how the response moves per dB of each band, around its present gain.
        std::array<QVector<double>, BandCount> j;
        for (int b = 0; b < BandCount; ++b) {
            const int low = std::min(int(std::floor(x[size_t(b)])), MaxGain - 1);
            const QVector<double> &lo = table(b, low);
            const QVector<double> &hi = table(b, low + 1);
            QVector<double> column(n);
            double mean = 0.0;
            for (int i = 0; i < n; ++i) {
                column[i] = hi[i] - lo[i];
                mean += column[i];
            }
            mean /= n;
            for (double &v : column) {
                v -= mean;
            }
            j[size_t(b)] = column;
        }
        std::array<std::array<double, BandCount>, BandCount> a {};
        std::array<double, BandCount> step {};
        for (int p = 0; p < BandCount; ++p) {
            for (int q = p; q < BandCount; ++q) {
                double s = 0.0;
                for (int i = 0; i < n; ++i) {
                    s += j[size_t(p)][i] * j[size_t(q)][i];
                }
                a[size_t(p)][size_t(q)] = a[size_t(q)][size_t(p)] = s;
            }
            double s = 0.0;
            for (int i = 0; i < n; ++i) {
                s += j[size_t(p)][i] * d[i];
            }
            step[size_t(p)] = s;
        }
        double trace = 0.0;
        for (int p = 0; p < BandCount; ++p) {
            trace += a[size_t(p)][size_t(p)];
        }
        for (int p = 0; p < BandCount; ++p) {
            a[size_t(p)][size_t(p)] += 1e-6 * trace / BandCount;
        }
        if (!solve(a, step)) {
            break;
        }
        bool moved = false;
        // Step lengths 1, 1/2, ... 1/32 of the full step (powers of two: exact in a double).
        for (int halvings = 0; halvings < 6; ++halvings) {
            const double scale = std::ldexp(1.0, -halvings);
            std::array<double, BandCount> next = x;
            for (int b = 0; b < BandCount; ++b) {
                next[size_t(b)] = std::clamp(x[size_t(b)] + scale * step[size_t(b)],
                                             double(MinGain), double(MaxGain));
            }
            const double e = centredSquares(difference(target, tableResponse(next)));
            if (e < error) {
                double change = 0.0;
                for (int b = 0; b < BandCount; ++b) {
                    change = std::max(change, std::abs(next[size_t(b)] - x[size_t(b)]));
                }
                x = next;
                error = e;
                moved = change > 1e-4;
                break;
            }
        }
        if (!moved) {
            break;
        }
    }
    return x;
}

// The whole-dB search: the difference between target and response is kept, and a move is
// judged by the squared distance after the offset it would leave.
class Search
{
public:
    Search(const QVector<double> &target, const Gains &start)
        : m_gains(start)
    {
        // Built from the tables, as every move is.
        QVector<double> sum(target.size(), 0.0);
        for (int b = 0; b < BandCount; ++b) {
            const QVector<double> &t = table(b, start[size_t(b)]);
            for (int i = 0; i < sum.size(); ++i) {
                sum[i] += t[i];
            }
        }
        m_d = difference(target, sum);
        m_error = centredSquares(m_d);
    }

    // Moves single bands by one or two dB and pairs of bands by one dB each, always the best
    // move that lowers the error, until none does.
    void descend()
    {
        for (;;) {
            double best = m_error;
            int bestA = -1;
            int bestB = -1;
            int stepA = 0;
            int stepB = 0;
            for (int a = 0; a < BandCount; ++a) {
                for (const int s : {-1, 1, -2, 2}) {
                    const double e = tryMove(a, s, -1, 0);
                    if (e < best - 1e-12) {
                        best = e;
                        bestA = a;
                        stepA = s;
                        bestB = -1;
                        stepB = 0;
                    }
                }
            }
            for (int a = 0; a < BandCount; ++a) {
                for (int b = a + 1; b < BandCount; ++b) {
                    for (const int s : {-1, 1}) {
                        for (const int t : {-1, 1}) {
                            const double e = tryMove(a, s, b, t);
                            if (e < best - 1e-12) {
                                best = e;
                                bestA = a;
                                stepA = s;
                                bestB = b;
                                stepB = t;
                            }
                        }
                    }
                }
            }
            if (bestA < 0) {
                return;
            }
            apply(bestA, stepA);
            if (bestB >= 0) {
                apply(bestB, stepB);
            }
            m_error = centredSquares(m_d);
        }
    }

    const Gains &gains() const { return m_gains; }
    double error() const { return m_error; }

private:
    bool allowed(int band, int step) const
    {
        const int g = m_gains[size_t(band)] + step;
        return g >= MinGain && g <= MaxGain;
    }

    double tryMove(int a, int s, int b, int t) const
    {
        if (!allowed(a, s) || (b >= 0 && !allowed(b, t))) {
            return m_error;
        }
        const QVector<double> &a0 = table(a, m_gains[size_t(a)]);
        const QVector<double> &a1 = table(a, m_gains[size_t(a)] + s);
        const QVector<double> *b0 = b >= 0 ? &table(b, m_gains[size_t(b)]) : nullptr;
        const QVector<double> *b1 = b >= 0 ? &table(b, m_gains[size_t(b)] + t) : nullptr;
        double sum = 0.0;
        double squares = 0.0;
        for (int i = 0; i < m_d.size(); ++i) {
            double v = m_d[i] - (a1[i] - a0[i]);
            if (b0) {
                v -= (*b1)[i] - (*b0)[i];
            }
            sum += v;
            squares += v * v;
        }
        return std::max(0.0, squares - sum * sum / m_d.size());
    }

    void apply(int band, int step)
    {
        const QVector<double> &from = table(band, m_gains[size_t(band)]);
        m_gains[size_t(band)] += step;
        const QVector<double> &to = table(band, m_gains[size_t(band)]);
        for (int i = 0; i < m_d.size(); ++i) {
            m_d[i] -= to[i] - from[i];
        }
    }

    Gains m_gains;
    QVector<double> m_d;
    double m_error = 0.0;
};

} // namespace

Result evaluate(const Gains &gains, const QVector<double> &target)
{
    Gains held = gains;
    for (int &g : held) {
        g = std::clamp(g, MinGain, MaxGain);
    }
    const QVector<double> d
        = difference(target, EqResponse::BandModel::response(held, EqResponse::grid()));
    double mean = 0.0;
    for (const double v : d) {
        mean += v;
    }
    mean /= d.size();
    Result result;
    result.gains = held;
    result.offset = mean;
    result.residual = std::sqrt(centredSquares(d) / d.size());
    return result;
}

Gains sampledAtCentres(const QVector<double> &target)
{
    const QVector<double> &grid = EqResponse::grid();
    const double step = std::log(grid[1] / grid[0]);
    Gains gains {};
    for (int b = 0; b < BandCount; ++b) {
        const double f = HeadsetMessages::bandFrequencies()[size_t(b)];
        const double position = std::log(f / grid[0]) / step;
        const int i = std::clamp(int(std::floor(position)), 0, grid.size() - 2);
        const double t = std::clamp(position - i, 0.0, 1.0);
        const double value = target[i] + t * (target[i + 1] - target[i]);
        gains[size_t(b)] = std::clamp(int(std::lround(value)), MinGain, MaxGain);
    }
    return gains;
}

Result fit(const QVector<double> &target)
{
    Q_ASSERT(target.size() == EqResponse::GridSize);
    const std::array<double, BandCount> real = continuousFit(target);
    Gains rounded {};
    for (int b = 0; b < BandCount; ++b) {
        rounded[size_t(b)] = std::clamp(int(std::lround(real[size_t(b)])), MinGain, MaxGain);
    }
    // Two starts, the rounded least-squares answer and the plain sampling of the target;
    // the better end wins (the first on a tie), so the fit is never worse than sampling.
    Search fromFit(target, rounded);
    fromFit.descend();
    Search fromSamples(target, sampledAtCentres(target));
    fromSamples.descend();
    const Search &best = fromSamples.error() < fromFit.error() - 1e-12 ? fromSamples : fromFit;
    return evaluate(best.gains(), target);
}

} // namespace EqFit
