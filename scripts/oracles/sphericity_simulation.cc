// Upper-tail points of the sphericity statistics under the null hypothesis, by seeded
// simulation; built and run by sphericity_tables.py. For s samples of n subjects and d
// contrasts, W_a = X_a'X_a with X_a an (n - 1) x d standard normal matrix; with
// U = sum tr W_a, V = sum tr(W_a^2) / (n - 1) and e = s (n - 1) d the statistic is
// (e/2)(e V / U^2 - 1) (s = 1: the locally best invariant test).
// Output lines: s n d q25 q15 q05.
#include <algorithm>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

static double Statistic(std::mt19937_64& rng, int s, int n, int d, std::vector<double>& x)
{
    std::normal_distribution<double> normal;
    const int rows = n - 1;
    double u = 0, v = 0;
    for (int a = 0; a < s; ++a) {
        for (double& value : x)
            value = normal(rng);
        double trace = 0, squares = 0;
        for (int i = 0; i < d; ++i) {
            for (int j = i; j < d; ++j) {
                double w = 0;
                for (int r = 0; r < rows; ++r)
                    w += x[r * d + i] * x[r * d + j];
                if (i == j) {
                    trace += w;
                    squares += w * w;
                } else {
                    squares += 2 * w * w;
                }
            }
        }
        u += trace;
        v += squares / rows;
    }
    const double e = static_cast<double>(s) * rows * d;
    return e / 2 * (e * v / (u * u) - 1);
}

int main(int argc, char** argv)
{
    const int replicates = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int keys[] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 30, 40, 60, 80, 100};
    struct Job {
        int s, n, d;
        double q[3];
    };
    std::vector<Job> jobs;
    for (int s = 1; s <= 4; ++s)
        for (int n : keys)
            for (int d = 2; d <= 12 && d < n; ++d)
                jobs.push_back({s, n, d, {0, 0, 0}});
    std::vector<std::thread> threads;
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned w = 0; w < workers; ++w) {
        threads.emplace_back([&, w] {
            for (size_t j = w; j < jobs.size(); j += workers) {
                Job& job = jobs[j];
                std::mt19937_64 rng(20261217ULL + 1000003ULL * j);
                std::vector<double> x(static_cast<size_t>((job.n - 1) * job.d));
                std::vector<double> values(static_cast<size_t>(replicates));
                for (double& value : values)
                    value = Statistic(rng, job.s, job.n, job.d, x);
                std::sort(values.begin(), values.end());
                const double tails[3] = {0.25, 0.15, 0.05};
                for (int t = 0; t < 3; ++t)
                    job.q[t] = values[static_cast<size_t>((1 - tails[t]) * replicates)];
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    for (const Job& job : jobs)
        std::printf("%d %d %d %.6g %.6g %.6g\n", job.s, job.n, job.d, job.q[0], job.q[1], job.q[2]);
    return 0;
}
