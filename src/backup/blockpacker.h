#pragma once

#include <QByteArray>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tamu {

// Largest uncompressed chunk and largest payload of one chunk.
inline constexpr int ChunkGroesse = 16384;

// The outcome of packing or unpacking one chunk.
enum class ChunkErgebnis {
    Gepackt,  // a complete zlib stream that fits into one chunk
    Roh,      // deflate did not fit: store the bytes as they are
    Entpackt, // inflated completely, Adler-32 correct
    Fehler    // zlib refused (bad data, wrong checksum, no memory)
};

// One chunk on its way through the workers.
struct ChunkAuftrag {
    enum class Art { Packen, Entpacken };
    Art art = Art::Packen;
    int level = 1;
    QByteArray ein;
    QByteArray aus;
    ChunkErgebnis ergebnis = ChunkErgebnis::Fehler;
    bool fertig = false;
};

// Compresses chunks as the format wants them: every chunk a fresh zlib
// stream (window bits 15, memory level 8, default strategy) made by one
// deflate call with Z_FINISH into a 16384-byte buffer.
ChunkErgebnis ChunkPacken(const QByteArray& ein, int level, QByteArray& aus);
// One inflate call into a 16384-byte buffer; the stream must end exactly at
// the end of the payload.
ChunkErgebnis ChunkEntpacken(const QByteArray& ein, QByteArray& aus);

// Runs chunk jobs on worker threads and the follow-up actions strictly in
// the order they were handed in, on the calling thread. Because each chunk
// is an independent stream, the bytes that the follow-ups write do not
// depend on the number of threads. At most `fenster` jobs are in flight, so
// memory stays small whatever the file size.
class GeordneteArbeit {
public:
    // threads <= 1: every job runs at once on the calling thread.
    explicit GeordneteArbeit(int threads);
    ~GeordneteArbeit();
    GeordneteArbeit(const GeordneteArbeit&) = delete;
    GeordneteArbeit& operator=(const GeordneteArbeit&) = delete;

    // A follow-up returning false stops everything: later follow-ups are
    // dropped and every further call returns false.
    bool abgeben(std::shared_ptr<ChunkAuftrag> auftrag, std::function<bool(ChunkAuftrag&)> danach);
    bool abgeben(std::function<bool()> danach);
    // Runs every outstanding follow-up.
    bool abschliessen();
    bool gestoppt() const { return gestoppt_; }

    static int StandardThreads();

private:
    struct Schritt {
        std::shared_ptr<ChunkAuftrag> auftrag;
        std::function<bool(ChunkAuftrag&)> mitAuftrag;
        std::function<bool()> ohneAuftrag;
    };

    bool ersteAusfuehren();
    void arbeiten();

    std::deque<Schritt> schritte_;
    std::size_t fenster_;
    bool gestoppt_ = false;

    std::mutex mutex_;
    std::condition_variable neueArbeit_;
    std::condition_variable erledigt_;
    std::deque<std::shared_ptr<ChunkAuftrag>> warteschlange_;
    bool ende_ = false;
    std::vector<std::thread> threads_;
};

} // namespace tamu
