/*
 * Packs and unpacks single chunks of at most 16384 bytes with zlib and runs these jobs on worker
 * threads while their follow-ups keep the order in which they were handed in. Each thread keeps
 * one deflate and one inflate stream in thread_local storage and resets it for every chunk.
 * GeordneteArbeit shares a job queue with its workers under one mutex and keeps a list of steps
 * that only the calling thread touches. abgeben queues a job and appends its step, ersteAusfuehren
 * waits for the oldest job and runs its follow-up, and abschliessen drains what is left. A failing
 * follow-up empties both lists and refuses further work.
 */
#include "backup/blockpacker.h"

#include <algorithm>
#include <zlib.h>

namespace tamu {
namespace {

// A zlib stream per thread, reset for every chunk: a reset stream produces
// the same bytes as a freshly initialised one, without the allocations.
struct Packer {
    z_stream strom{};
    int level = 0;
    bool bereit = false;
    ~Packer()
    {
        if (bereit)
            deflateEnd(&strom);
    }
    bool vorbereiten(int neuesLevel)
    {
        // deflateReset keeps the level the stream was made with, so a different level needs a new
        // stream.
        if (bereit && level == neuesLevel)
            return deflateReset(&strom) == Z_OK;
        if (bereit)
            deflateEnd(&strom);
        strom = z_stream{};
        // If init fails, bereit stays false, so the destructor never ends a stream that was never
        // set up.
        bereit = deflateInit(&strom, neuesLevel) == Z_OK;
        level = neuesLevel;
        return bereit;
    }
};

struct Entpacker {
    z_stream strom{};
    bool bereit = false;
    ~Entpacker()
    {
        if (bereit)
            inflateEnd(&strom);
    }
    bool vorbereiten()
    {
        if (bereit)
            return inflateReset(&strom) == Z_OK;
        strom = z_stream{};
        bereit = inflateInit(&strom) == Z_OK;
        return bereit;
    }
};

thread_local Packer packer;
thread_local Entpacker entpacker;

} // namespace

ChunkErgebnis ChunkPacken(const QByteArray& ein, int level, QByteArray& aus)
{
    if (!packer.vorbereiten(level))
        return ChunkErgebnis::Fehler;
    // Output is capped at one chunk: if the finished stream would be longer, for example 16384
    // bytes that do not compress, deflate stops with Z_OK and the chunk is stored raw.
    aus.resize(ChunkGroesse);
    z_stream& s = packer.strom;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ein.constData()));
    s.avail_in = static_cast<uInt>(ein.size());
    s.next_out = reinterpret_cast<Bytef*>(aus.data());
    s.avail_out = ChunkGroesse;
    const int r = deflate(&s, Z_FINISH);
    if (r == Z_STREAM_END) {
        // Example: 16384 input bytes with 12000 bytes of output space left give a 4384-byte
        // payload.
        aus.resize(ChunkGroesse - static_cast<int>(s.avail_out));
        return ChunkErgebnis::Gepackt;
    }
    if (r == Z_OK) {
        // The stream is unfinished here, but the next vorbereiten resets it.
        aus.clear();
        return ChunkErgebnis::Roh;
    }
    // The stream is left in an unknown state; start afresh next time.
    deflateEnd(&s);
    packer.bereit = false;
    return ChunkErgebnis::Fehler;
}

ChunkErgebnis ChunkEntpacken(const QByteArray& ein, QByteArray& aus)
{
    if (!entpacker.vorbereiten())
        return ChunkErgebnis::Fehler;
    aus.resize(ChunkGroesse);
    z_stream& s = entpacker.strom;
    s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ein.constData()));
    s.avail_in = static_cast<uInt>(ein.size());
    s.next_out = reinterpret_cast<Bytef*>(aus.data());
    s.avail_out = ChunkGroesse;
    const int r = inflate(&s, Z_NO_FLUSH);
    // Fails when the stream does not end within 16384 output bytes or leaves input unread; a wrong
    // Adler-32 at the end makes inflate fail as well.
    if (r != Z_STREAM_END || s.avail_in != 0) {
        aus.clear();
        return ChunkErgebnis::Fehler;
    }
    aus.resize(ChunkGroesse - static_cast<int>(s.avail_out));
    return ChunkErgebnis::Entpackt;
}

namespace {

void ausfuehren(ChunkAuftrag& a)
{
    if (a.art == ChunkAuftrag::Art::Packen)
        a.ergebnis = ChunkPacken(a.ein, a.level, a.aus);
    else
        a.ergebnis = ChunkEntpacken(a.ein, a.aus);
    // Drops the input once it is used, so a finished job that waits for its follow-up holds only
    // its output.
    a.ein = QByteArray();
}

} // namespace

// The window is four steps per thread plus two: 4 threads give 18, and 0 or 1 thread gives 6. With
// one thread or fewer no workers start, and abgeben runs each job at once.
GeordneteArbeit::GeordneteArbeit(int threads)
    : fenster_(static_cast<std::size_t>(std::max(threads, 1)) * 4 + 2)
{
    if (threads <= 1)
        return;
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { arbeiten(); });
}

GeordneteArbeit::~GeordneteArbeit()
{
    {
        std::lock_guard lock(mutex_);
        // Workers check ende_ before the queue, so they leave without taking queued jobs; a job
        // already running finishes before join returns.
        ende_ = true;
        warteschlange_.clear();
    }
    neueArbeit_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

int GeordneteArbeit::StandardThreads()
{
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

void GeordneteArbeit::arbeiten()
{
    for (;;) {
        std::shared_ptr<ChunkAuftrag> auftrag;
        {
            std::unique_lock lock(mutex_);
            neueArbeit_.wait(lock, [this] { return ende_ || !warteschlange_.empty(); });
            if (ende_)
                return;
            // The shared pointer keeps the job alive even if the queue and the steps are cleared
            // while it runs.
            auftrag = std::move(warteschlange_.front());
            warteschlange_.pop_front();
        }
        // The job's buffers belong to this thread until it is marked done.
        ausfuehren(*auftrag);
        {
            std::lock_guard lock(mutex_);
            // fertig is set under the mutex, so the waiter in ersteAusfuehren cannot miss the
            // notification.
            auftrag->fertig = true;
        }
        erledigt_.notify_all();
    }
}

bool GeordneteArbeit::abgeben(std::shared_ptr<ChunkAuftrag> auftrag,
                              std::function<bool(ChunkAuftrag&)> danach)
{
    if (gestoppt_)
        return false;
    if (threads_.empty()) {
        ausfuehren(*auftrag);
        auftrag->fertig = true;
    } else {
        {
            std::lock_guard lock(mutex_);
            warteschlange_.push_back(auftrag);
        }
        neueArbeit_.notify_one();
    }
    schritte_.push_back({std::move(auftrag), std::move(danach), {}});
    // Beyond the window the oldest step is completed here, blocking until its worker is done; this
    // caps the number of jobs in flight.
    while (schritte_.size() > fenster_) {
        if (!ersteAusfuehren())
            return false;
    }
    return true;
}

bool GeordneteArbeit::abgeben(std::function<bool()> danach)
{
    if (gestoppt_)
        return false;
    // With nothing pending the follow-up runs at once; otherwise it waits behind the earlier steps
    // to keep the order.
    if (schritte_.empty()) {
        gestoppt_ = !danach();
        return !gestoppt_;
    }
    schritte_.push_back({nullptr, {}, std::move(danach)});
    return true;
}

bool GeordneteArbeit::abschliessen()
{
    while (!schritte_.empty()) {
        if (!ersteAusfuehren())
            return false;
    }
    // Still false when an earlier call stopped the work, even with no steps left.
    return !gestoppt_;
}

bool GeordneteArbeit::ersteAusfuehren()
{
    Schritt s = std::move(schritte_.front());
    schritte_.pop_front();
    bool ok = true;
    if (s.auftrag) {
        {
            std::unique_lock lock(mutex_);
            // Waits for this job only: later jobs may finish sooner, but their follow-ups wait
            // their turn.
            erledigt_.wait(lock, [&] { return s.auftrag->fertig; });
        }
        ok = s.mitAuftrag(*s.auftrag);
    } else {
        ok = s.ohneAuftrag();
    }
    // Jobs already on a worker still finish, but nothing uses their results.
    if (!ok) {
        gestoppt_ = true;
        schritte_.clear();
        std::lock_guard lock(mutex_);
        warteschlange_.clear();
    }
    return ok;
}

} // namespace tamu
