// Runs a fuzz target (LLVMFuzzerTestOneInput) without libFuzzer, so the test build (GCC, with its
// sanitizers) can fuzz for a bounded time in CI: every corpus file once, then random changes of them
// (bit flips, byte edits, cut and repeated ranges, splices, dictionary tokens) until the time is up.
// A failing check or sanitizer error ends the run; the input that caused it is written first to
// "crash-<pid>" in the working directory, so it can be replayed: `<target> crash-<pid>`.
//
//   <target> [--seconds N] [--seed S] [--max-len N] [--dict FILE] CORPUS...   (files or folders)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define HOG_HAVE_DEATH_CALLBACK 1
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace fs = std::filesystem;

namespace {

// The input being run, for the crash file. Written before each run; read only when dying.
std::string g_input;
char g_crashFile[64];

void WriteCrashFile() {
    int fd = ::open(g_crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    std::size_t done = 0;
    while (done < g_input.size()) {
        ssize_t n = ::write(fd, g_input.data() + done, g_input.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const char note[] = "fuzz: the failing input is in ";
    (void)!::write(2, note, sizeof note - 1);
    (void)!::write(2, g_crashFile, std::strlen(g_crashFile));
    (void)!::write(2, "\n", 1);
}

void OnFatalSignal(int signal) {
    WriteCrashFile();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// libFuzzer's dictionary form: one "token" per line (with \\, \" and \xNN escapes), # comments.
std::vector<std::string> ReadDictionary(const fs::path& path) {
    std::vector<std::string> tokens;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto open = line.find('"');
        auto close = line.rfind('"');
        if (line.empty() || line[0] == '#' || open == std::string::npos || close <= open) continue;
        std::string token;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (line[i] == '\\' && i + 1 < close) {
                char next = line[++i];
                if (next == 'x' && i + 2 < close) {
                    token += static_cast<char>(std::strtol(line.substr(i + 1, 2).c_str(), nullptr, 16));
                    i += 2;
                } else {
                    token += next;
                }
            } else {
                token += line[i];
            }
        }
        tokens.push_back(token);
    }
    return tokens;
}

class Mutator {
  public:
    Mutator(std::uint64_t seed, std::size_t maxLength, std::vector<std::string> dictionary)
        : random_(seed), maxLength_(maxLength), dictionary_(std::move(dictionary)) {}

    std::string Mutate(const std::vector<std::string>& corpus) {
        std::string s = corpus[Below(corpus.size())];
        const int edits = 1 + static_cast<int>(Below(4));
        for (int e = 0; e < edits; ++e) Edit(s, corpus);
        if (s.size() > maxLength_) s.resize(maxLength_);
        return s;
    }

  private:
    std::size_t Below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    char AnyByte() { return static_cast<char>(Below(256)); }

    void Edit(std::string& s, const std::vector<std::string>& corpus) {
        const std::size_t at = Below(s.size() + 1);
        switch (Below(8)) {
            case 0:  // flip a bit
                if (!s.empty()) s[Below(s.size())] ^= static_cast<char>(1u << Below(8));
                break;
            case 1:  // replace a byte
                if (!s.empty()) s[Below(s.size())] = AnyByte();
                break;
            case 2:  // insert bytes
                s.insert(at, 1 + Below(4), AnyByte());
                break;
            case 3:  // cut a range
                if (!s.empty()) s.erase(Below(s.size()), 1 + Below(std::min<std::size_t>(s.size(), 64)));
                break;
            case 4: {  // repeat a range
                if (s.empty()) break;
                std::size_t from = Below(s.size());
                std::string piece = s.substr(from, 1 + Below(64));
                s.insert(at, piece);
                break;
            }
            case 5: {  // splice with another input
                const std::string& other = corpus[Below(corpus.size())];
                std::size_t from = Below(other.size() + 1);
                s = s.substr(0, at) + other.substr(from);
                break;
            }
            case 6:  // a token of the format
                if (!dictionary_.empty()) s.insert(at, dictionary_[Below(dictionary_.size())]);
                break;
            default:  // an interesting number
                static const char* numbers[] = {
                    "0",    "-1",   "2147483647", "-2147483648", "2147483648",
                    "1e39", "-0.0", "4294967295", "1e-45",       "9223372036854775808"};
                s.insert(at, numbers[Below(sizeof numbers / sizeof numbers[0])]);
                break;
        }
    }

    std::mt19937_64 random_;
    std::size_t maxLength_;
    std::vector<std::string> dictionary_;
};

void Run(const std::string& input) {
    g_input = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(g_input.data()), g_input.size());
}

}  // namespace

int main(int argc, char** argv) {
    double seconds = 10;
    std::uint64_t seed = 1;
    std::size_t maxLength = 65536;
    std::vector<std::string> dictionary;
    std::vector<fs::path> paths;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue) {
            seconds = std::atof(argv[++i]);
        } else if (arg == "--seed" && hasValue) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--max-len" && hasValue) {
            maxLength = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--dict" && hasValue) {
            dictionary = ReadDictionary(argv[++i]);
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "usage: %s [--seconds N] [--seed S] [--max-len N] [--dict FILE] CORPUS...\n",
                         argv[0]);
            return 2;
        } else {
            paths.emplace_back(arg);
        }
    }
    std::snprintf(g_crashFile, sizeof g_crashFile, "crash-%d", static_cast<int>(::getpid()));
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, OnFatalSignal);
#ifdef HOG_HAVE_DEATH_CALLBACK
    __sanitizer_set_death_callback(WriteCrashFile);
#endif
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);

    std::vector<std::string> corpus;
    for (const fs::path& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            std::vector<fs::path> files;
            for (const auto& entry : fs::directory_iterator(path, ec))
                if (entry.is_regular_file()) files.push_back(entry.path());
            std::sort(files.begin(), files.end());
            for (const auto& file : files) corpus.push_back(ReadAll(file));
        } else if (fs::is_regular_file(path, ec)) {
            corpus.push_back(ReadAll(path));
        } else {
            std::fprintf(stderr, "fuzz: no corpus at %s\n", path.string().c_str());
            return 2;
        }
    }
    if (corpus.empty()) corpus.emplace_back();

    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    for (const std::string& input : corpus) Run(input);
    const std::size_t fromCorpus = corpus.size();
    std::size_t mutated = 0;
    Mutator mutator(seed, maxLength, std::move(dictionary));
    while (elapsed() < seconds) {
        Run(mutator.Mutate(corpus));
        ++mutated;
    }
    std::printf("fuzz: %zu corpus inputs and %zu changed ones in %.1f s (seed %llu), no failure\n",
                fromCorpus, mutated, elapsed(), static_cast<unsigned long long>(seed));
    return 0;
}
