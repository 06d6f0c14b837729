/*
 * In-process SNMP v1/v2c agent for tests. A test fills an OID-to-Value map (set, loadSnmprec,
 * loadSnmprecFile), names a read and a write community, may declare RowStatus tables and read-only
 * prefixes, and queues Faults that alter upcoming answers. start binds a loopback UDP socket and
 * runs a thread that decodes each request, logs it, takes the matching faults, builds an answer
 * from the map and then distorts, delays or drops it. dataMutex_ guards the map, communities and
 * declarations, logMutex_ guards the log (with logChanged_ for waitForPdus), and FaultList has its
 * own mutex. pending_ and the sockets are used by the agent thread while it runs.
 */
#include "tests/support/TestAgent.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vqrtest {

// Any version other than V1 prints as "v2c".
std::string toString(const ReceivedPdu& p) {
    std::string s = std::string(pduTypeName(p.type)) + " v" + (p.version == Version::V1 ? "1" : "2c") +
                    " community=" + p.community + " id=" + std::to_string(p.requestId);
    for (const VarBind& b : p.varbinds)
        s += "\n  " + toString(b);
    return s;
}

// ---------------------------------------------------------------- faults

Fault Fault::drop() {
    return Fault{};
}

Fault Fault::delayBy(std::chrono::milliseconds d) {
    Fault f;
    f.kind = Kind::Delay;
    f.delay = d;
    return f;
}

Fault Fault::error(int32_t status, int32_t index) {
    Fault f;
    f.kind = Kind::ErrorStatus;
    f.errorStatus = status;
    f.errorIndex = index;
    return f;
}

// With literalIndex set, handle uses errorIndex as given even when it is 0. A plain error with
// index 0 instead points at the first matching varbind.
Fault Fault::errorWithIndex(int32_t status, int32_t index) {
    Fault f = error(status, index);
    f.literalIndex = true;
    return f;
}

Fault Fault::noSuchName() {
    return error(err::noSuchName);
}

// The response is trimmed to keep varbinds. A response that is already no longer than that is left
// as is.
Fault Fault::fewerVarbinds(size_t keep) {
    Fault f;
    f.kind = Kind::FewerVarbinds;
    f.keep = keep;
    return f;
}

// The replacement field doubles as the OID of the appended varbind.
Fault Fault::extraVarbind(const std::string& oid, Value v) {
    Fault f;
    f.kind = Kind::ExtraVarbind;
    f.replacement = parseOid(oid);
    f.value = std::move(v);
    return f;
}

Fault Fault::reverseVarbinds() {
    Fault f;
    f.kind = Kind::ReverseVarbinds;
    return f;
}

Fault Fault::repeatOid() {
    Fault f;
    f.kind = Kind::RepeatOid;
    return f;
}

Fault Fault::replaceOid(const std::string& oid) {
    Fault f;
    f.kind = Kind::ReplaceOid;
    f.replacement = parseOid(oid);
    return f;
}

namespace {
// Shared by the three exception factories. In handle, a v1 request turns any of them into a
// noSuchName error instead.
Fault exceptionFault(Value v) {
    Fault f;
    f.kind = Fault::Kind::ExceptionValue;
    f.value = std::move(v);
    return f;
}
} // namespace

Fault Fault::endOfMibView() {
    return exceptionFault(Value::EndOfMibView());
}
Fault Fault::noSuchObject() {
    return exceptionFault(Value::NoSuchObject());
}
Fault Fault::noSuchInstance() {
    return exceptionFault(Value::NoSuchInstance());
}

Fault Fault::wrongType(Value v) {
    Fault f;
    f.kind = Kind::WrongType;
    f.value = std::move(v);
    return f;
}

Fault Fault::foreignRequestId() {
    Fault f;
    f.kind = Kind::ForeignRequestId;
    return f;
}

Fault Fault::malformed() {
    Fault f;
    f.kind = Kind::Malformed;
    return f;
}

namespace {

// A fault with no OID filter matches every varbind. exact compares whole OIDs; otherwise the
// fault's OID is a prefix.
bool varbindMatches(const Fault& f, const Oid& oid) {
    if (!f.oid) return true;
    return f.exact ? oid == *f.oid : oidStartsWith(oid, *f.oid);
}

// The optional PDU-type filter applies first. A request matches if any of its varbinds matches, so
// a request with no varbinds never matches.
bool requestMatches(const Fault& f, const Message& req) {
    if (f.pdu && *f.pdu != req.type) return false;
    return std::any_of(req.varbinds.begin(), req.varbinds.end(),
                       [&](const VarBind& b) { return varbindMatches(f, b.oid); });
}

// Whatever the agent may have to send is checked when it is given, so that the agent
// thread never meets an OID it cannot encode.
void checkSendable(const Oid& name, const Value& v) {
    checkEncodable(name);
    if (v.type == ValueType::ObjectId) checkEncodable(v.oid);
}

} // namespace

// The checks run before the lock is taken, so an unencodable fault throws and is never queued.
void FaultList::add(Fault f) {
    if (f.kind == Fault::Kind::ReplaceOid) checkEncodable(f.replacement);
    if (f.kind == Fault::Kind::ExtraVarbind) checkSendable(f.replacement, f.value);
    if (f.kind == Fault::Kind::WrongType && f.value.type == ValueType::ObjectId) checkEncodable(f.value.oid);
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(f));
}

void FaultList::clear() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

size_t FaultList::pending() const {
    std::lock_guard lock(mutex_);
    return faults_.size();
}

// Returns copies so the agent thread can use them without the lock. remaining 0 means spent, and a
// negative value never counts down, so it fires on every match. Example: remaining 2 hits two
// matching requests and is then erased by erase_if. A fault queued with remaining 0 is dropped at
// the next take, matched or not.
std::vector<Fault> FaultList::take(const Message& request) {
    std::lock_guard lock(mutex_);
    std::vector<Fault> hit;
    for (Fault& f : faults_) {
        if (f.remaining == 0 || !requestMatches(f, request)) continue;
        hit.push_back(f);
        if (f.remaining > 0) --f.remaining;
    }
    std::erase_if(faults_, [](const Fault& f) { return f.remaining == 0; });
    return hit;
}

// ---------------------------------------------------------------- agent

TestAgent::TestAgent() = default;

TestAgent::~TestAgent() {
    stop();
}

void TestAgent::start(uint16_t port) {
    if (thread_.joinable()) throw std::runtime_error("test agent already running");
    // The socket is non-blocking so run can drain every queued datagram until recvfrom fails.
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) throw std::runtime_error(std::string("socket: ") + std::strerror(errno));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a port; getsockname then reads back the one actually bound.
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        std::string why = std::strerror(errno);
        ::close(fd_);
        fd_ = -1;
        throw std::runtime_error("bind 127.0.0.1:" + std::to_string(port) + ": " + why);
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // The eventfd exists only so stop can wake the blocked poll.
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Reset before the thread starts, so an agent that was stopped can run again.
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
}

// Writing the eventfd wakes poll, and run then sees stopping_. The descriptors are closed only
// after join, so the thread never uses a closed descriptor. Delayed packets not yet sent are
// discarded.
void TestAgent::stop() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(wakeFd_, &one, sizeof one);
    thread_.join();
    ::close(fd_);
    ::close(wakeFd_);
    fd_ = wakeFd_ = -1;
    pending_.clear();
}

// If both names are equal, every request with that community is treated as a write.
void TestAgent::setCommunities(std::string read, std::string write) {
    std::lock_guard lock(dataMutex_);
    readCommunity_ = std::move(read);
    writeCommunity_ = std::move(write);
}

// Encodability is checked when the value is given, so the agent thread never has to send an OID it
// cannot encode.
void TestAgent::set(const std::string& oid, Value v) {
    Oid name = parseOid(oid);
    checkSendable(name, v);
    std::lock_guard lock(dataMutex_);
    data_[name] = std::move(v);
}

void TestAgent::remove(const std::string& oid) {
    std::lock_guard lock(dataMutex_);
    data_.erase(parseOid(oid));
}

std::optional<Value> TestAgent::get(const std::string& oid) const {
    std::lock_guard lock(dataMutex_);
    auto it = data_.find(parseOid(oid));
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

std::map<Oid, Value> TestAgent::snapshot() const {
    std::lock_guard lock(dataMutex_);
    return data_;
}

void TestAgent::clearData() {
    std::lock_guard lock(dataMutex_);
    data_.clear();
}

namespace {

// Rejects empty text, signs, trailing characters, overflow and values above max. Example:
// "4294967296" with max UINT32_MAX throws.
uint64_t parseUnsigned(const std::string& text, uint64_t max) {
    uint64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || v > max)
        throw std::invalid_argument("bad number '" + text + "'");
    return v;
}

// Maps an snmprec type tag to a Value; tags ending in x carry hex text. Integers must fit in 32
// bits, and a 64x address must decode to exactly 4 bytes.
Value snmprecValue(const std::string& tag, const std::string& text) {
    if (tag == "2") {
        int64_t v = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || v < INT32_MIN ||
            v > INT32_MAX)
            throw std::invalid_argument("bad integer '" + text + "'");
        return Value::Integer(v);
    }
    if (tag == "4") return Value::OctetString(text);
    if (tag == "4x") return Value::Hex(text);
    if (tag == "5") return Value::Null();
    if (tag == "6") return Value::ObjectId(text);
    if (tag == "64") return Value::IpAddress(text);
    if (tag == "64x") {
        Value v = Value::Hex(text);
        if (v.bytes.size() != 4) throw std::invalid_argument("bad IP address '" + text + "'");
        v.type = ValueType::IpAddress;
        return v;
    }
    if (tag == "65") return Value::Counter32(static_cast<uint32_t>(parseUnsigned(text, UINT32_MAX)));
    if (tag == "66") return Value::Gauge32(static_cast<uint32_t>(parseUnsigned(text, UINT32_MAX)));
    if (tag == "67") return Value::TimeTicks(static_cast<uint32_t>(parseUnsigned(text, UINT32_MAX)));
    if (tag == "68") return Value::Opaque(text);
    if (tag == "68x") return Value::Opaque(Value::Hex(text).bytes);
    if (tag == "70") return Value::Counter64(parseUnsigned(text, UINT64_MAX));
    throw std::invalid_argument("unknown type tag '" + tag + "'");
}

} // namespace

// Every line is parsed into a local map first, so a bad line throws without touching data_.
// Afterwards, the records replace any existing values at the same OIDs. Errors name the 1-based
// line number.
void TestAgent::loadSnmprec(const std::string& text) {
    std::map<Oid, Value> parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A trailing CR is stripped, so CRLF files parse the same way.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        size_t a = line.find('|');
        // b stays npos unless there are two separators. The value keeps any further '|'
        // characters.
        size_t b = a == std::string::npos ? a : line.find('|', a + 1);
        try {
            if (b == std::string::npos) throw std::invalid_argument("expected oid|type|value");
            Oid name = parseOid(line.substr(0, a));
            std::string tag = line.substr(a + 1, b - a - 1);
            std::string value = line.substr(b + 1);
            // A subtree that one of snmpsim's variation modules serves: its
            // rows come from the module's own file (loadSnmprecFile).
            if (tag.starts_with(":")) continue;
            // snmpsim's writable records: "<tag>:writecache|value=..." or "|hexvalue=...".
            const std::string writable = ":writecache";
            // Example: tag "4:writecache" with value "value=sw1" becomes tag "4" and "sw1". With
            // "hexvalue=..." instead, the tag becomes "4x" so the text is decoded as hex.
            if (tag.size() > writable.size() && tag.ends_with(writable)) {
                tag.resize(tag.size() - writable.size());
                if (value.starts_with("hexvalue=")) {
                    value.erase(0, 9);
                    if (!tag.ends_with("x")) tag += "x";
                } else if (value.starts_with("value=")) {
                    value.erase(0, 6);
                }
            }
            // snmpsim's growing counters: "<tag>:numeric|...,initial=N,...": the
            // agent holds the starting value still.
            const std::string numeric = ":numeric";
            // Example: "65:numeric" with "rate=5,initial=100" gives Counter32 100. Without an
            // initial option the value is 0.
            if (tag.size() > numeric.size() && tag.ends_with(numeric)) {
                tag.resize(tag.size() - numeric.size());
                std::string initial = "0";
                std::istringstream options(value);
                for (std::string option; std::getline(options, option, ',');)
                    if (option.starts_with("initial=")) initial = option.substr(8);
                value = initial;
            }
            Value v = snmprecValue(tag, value);
            checkSendable(name, v);
            parsed[name] = std::move(v);
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument("snmprec line " + std::to_string(number) + ": " + e.what() + ": " +
                                        line);
        }
    }
    std::lock_guard lock(dataMutex_);
    for (auto& [oid, value] : parsed)
        data_[oid] = std::move(value);
}

// After the .snmprec data, a companion file is read: "x.snmprec" leads to "x.rows.json". If the
// path lacks ".snmprec", the suffix is appended to the whole path. A missing companion file is not
// an error.
void TestAgent::loadSnmprecFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("cannot read " + path);
    std::ostringstream all;
    all << in.rdbuf();
    loadSnmprec(all.str());
    // The rows of the RowStatus tables beside it, one "oid|tag|value" string a line.
    const std::string rows = path.substr(0, path.rfind(".snmprec")) + ".rows.json";
    std::ifstream table(rows, std::ios::binary);
    if (!table) return;
    std::string text, line;
    while (std::getline(table, line))
        if (line.size() > 2 && line[0] == '"' && std::isdigit(static_cast<unsigned char>(line[1])))
            text += line.substr(1, line.rfind('"') - 1) + "\n";
    loadSnmprec(text);
}

// column is the sub-identifier right after entryOid that holds the RowStatus value.
void TestAgent::declareRowStatus(const std::string& entryOid, uint32_t column) {
    std::lock_guard lock(dataMutex_);
    rowTables_.push_back(RowTable{parseOid(entryOid), column});
}

// Any OID starting with this prefix is refused by SET.
void TestAgent::declareReadOnly(const std::string& prefix) {
    std::lock_guard lock(dataMutex_);
    readOnly_.push_back(parseOid(prefix));
}

std::vector<ReceivedPdu> TestAgent::log() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

size_t TestAgent::pduCount() const {
    std::lock_guard lock(logMutex_);
    return log_.size();
}

// Filters a copy of the whole log taken under the lock.
std::vector<ReceivedPdu> TestAgent::log(PduType type) const {
    std::vector<ReceivedPdu> out;
    for (ReceivedPdu& p : log())
        if (p.type == type) out.push_back(std::move(p));
    return out;
}

void TestAgent::clearLog() {
    std::lock_guard lock(logMutex_);
    // Its room goes too: a long walk's log would otherwise stay allocated.
    std::vector<ReceivedPdu>().swap(log_);
}

// Counts every decodable PDU logged since the last clearLog, including types the agent does not
// answer. Returns false on timeout.
bool TestAgent::waitForPdus(size_t n, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(logMutex_);
    return logChanged_.wait_for(lock, timeout, [&] { return log_.size() >= n; });
}

// ---------------------------------------------------------------- agent thread

void TestAgent::run() {
    // 64 KiB holds the largest UDP datagram.
    char buf[65536];
    while (!stopping_) {
        // poll waits without limit when nothing is queued; otherwise it waits until the earliest
        // due packet. Rounding up avoids waking early, and an overdue packet gives a timeout of 0.
        int timeoutMs = -1;
        if (!pending_.empty()) {
            auto due = std::min_element(pending_.begin(), pending_.end(), [](auto& a, auto& b) {
                           return a.due < b.due;
                       })->due;
            auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
            timeoutMs = static_cast<int>(std::max<int64_t>(0, wait.count()));
        }
        pollfd fds[2] = {{fd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        ::poll(fds, 2, timeoutMs);
        // The eventfd is never read, so once stop writes it poll keeps returning; this check is
        // what ends the loop.
        if (stopping_) break;
        // Drains every datagram that is waiting; recvfrom fails once the non-blocking socket is
        // empty.
        for (;;) {
            sockaddr_in peer{};
            socklen_t len = sizeof peer;
            ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&peer), &len);
            if (n < 0) break;
            handle(std::string(buf, static_cast<size_t>(n)),
                   std::string(reinterpret_cast<const char*>(&peer), sizeof peer));
        }
        auto now = std::chrono::steady_clock::now();
        // Send what is due in the order it was queued.
        std::vector<Pending> later;
        // Packets not yet due go into later in their original order.
        for (Pending& p : pending_) {
            if (p.due <= now)
                sendTo(p.packet, p.peer);
            else
                later.push_back(std::move(p));
        }
        pending_ = std::move(later);
    }
}

void TestAgent::sendTo(const std::string& packet, const std::string& peer) {
    ::sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(peer.data()),
             static_cast<socklen_t>(peer.size()));
}

// Every decodable message is logged and announced, whatever its type, before any filtering.
// Undecodable ones are only counted.
void TestAgent::handle(const std::string& packet, const std::string& peer) {
    std::optional<Message> req = decodeMessage(packet);
    if (!req) {
        ++undecodable_;
        return;
    }
    {
        std::lock_guard lock(logMutex_);
        log_.push_back(ReceivedPdu{static_cast<Version>(req->version), req->community, req->type,
                                   req->requestId, req->varbinds});
    }
    logChanged_.notify_all();

    if (req->type != PduType::Get && req->type != PduType::GetNext && req->type != PduType::Set &&
        req->type != PduType::GetBulk)
        return;
    // Faults are taken before answering: a SET whose answer is an error or is never sent must not write.
    if (!knownCommunity(req->community)) return;
    std::vector<Fault> hits = faults_.take(*req);
    const bool v1 = req->version == 0;
    // Any Drop or ErrorStatus hit, or an exception hit on a v1 request, suppresses the write; the
    // SET is still checked and answered.
    bool mayWrite = std::none_of(hits.begin(), hits.end(), [&](const Fault& f) {
        return f.kind == Fault::Kind::Drop || f.kind == Fault::Kind::ErrorStatus ||
               (v1 && f.kind == Fault::Kind::ExceptionValue);
    });
    std::optional<Message> resp = answer(*req, mayWrite);
    if (!resp) return;

    auto matchingIndexes = [&](const Fault& f) {
        std::vector<size_t> idx;
        for (size_t i = 0; i < req->varbinds.size(); ++i)
            if (varbindMatches(f, req->varbinds[i].oid)) idx.push_back(i);
        return idx;
    };
    // Delays add up: a 100 ms and a 50 ms Delay fault on one request give 150 ms.
    std::chrono::milliseconds delay{0};
    bool foreign = false, malformed = false, thenAnswer = false;
    // Faults apply in queue order to the response as it stands after earlier faults.
    for (const Fault& f : hits) {
        std::vector<size_t> idx = matchingIndexes(f);
        switch (f.kind) {
        case Fault::Kind::Drop:
            // Returns at once, so later hits do nothing even though they were already consumed.
            return;
        case Fault::Kind::Delay:
            delay += f.delay;
            break;
        case Fault::Kind::ErrorStatus:
            resp->varbinds = req->varbinds;
            resp->errorStatus = f.errorStatus;
            // A nonzero or literal index is used as given. Otherwise it is the 1-based position of
            // the first matching request varbind, or 1. Example: request [a, b], fault on b →
            // errorIndex 2.
            resp->errorIndex = f.errorIndex || f.literalIndex
                                   ? f.errorIndex
                                   : static_cast<int32_t>(idx.empty() ? 1 : idx[0] + 1);
            break;
        case Fault::Kind::FewerVarbinds:
            if (resp->varbinds.size() > f.keep) resp->varbinds.resize(f.keep);
            break;
        case Fault::Kind::ExtraVarbind:
            resp->varbinds.push_back(VarBind{f.replacement, f.value});
            break;
        case Fault::Kind::ReverseVarbinds:
            std::reverse(resp->varbinds.begin(), resp->varbinds.end());
            break;
        case Fault::Kind::RepeatOid:
        case Fault::Kind::ReplaceOid:
            // Positions come from the request. The bounds check covers responses already shortened
            // by an earlier fault. RepeatOid puts the requested OID back, so a GETNEXT answer then
            // names the OID it was asked about.
            for (size_t i : idx)
                if (i < resp->varbinds.size())
                    resp->varbinds[i].oid =
                        f.kind == Fault::Kind::RepeatOid ? req->varbinds[i].oid : f.replacement;
            break;
        case Fault::Kind::ExceptionValue:
            if (v1) {
                // v1 has no exception values: its answer is noSuchName at the varbind.
                resp->varbinds = req->varbinds;
                resp->errorStatus = err::noSuchName;
                resp->errorIndex = static_cast<int32_t>(idx.empty() ? 1 : idx[0] + 1);
                break;
            }
            for (size_t i : idx)
                if (i < resp->varbinds.size()) resp->varbinds[i].value = f.value;
            break;
        case Fault::Kind::WrongType:
            for (size_t i : idx)
                if (i < resp->varbinds.size()) resp->varbinds[i].value = f.value;
            break;
        case Fault::Kind::ForeignRequestId:
            foreign = true;
            thenAnswer = thenAnswer || f.thenAnswer;
            break;
        case Fault::Kind::Malformed:
            malformed = true;
            thenAnswer = thenAnswer || f.thenAnswer;
            break;
        }
    }

    std::vector<std::string> out;
    std::string proper = encodeMessage(*resp);
    if (foreign) {
        Message other = *resp;
        // The copy carries a request ID that differs from the one asked for.
        other.requestId = resp->requestId ^ 0x5A5A5A5;
        if (other.requestId == resp->requestId) other.requestId += 1;
        out.push_back(encodeMessage(other));
    }
    // The first half of the encoded bytes.
    if (malformed) out.push_back(proper.substr(0, proper.size() / 2));
    // The proper response goes out when neither distortion applies, or when a fault asked for it
    // as well. The order is foreign ID, truncated, then proper.
    if ((!foreign && !malformed) || thenAnswer) out.push_back(proper);

    for (std::string& p : out) {
        // All packets of one answer get the same due time; run sends them in the order queued
        // here.
        if (delay.count() > 0)
            pending_.push_back(Pending{std::chrono::steady_clock::now() + delay, std::move(p), peer});
        else
            sendTo(p, peer);
    }
}

bool TestAgent::knownCommunity(const std::string& community) const {
    std::lock_guard lock(dataMutex_);
    return community == writeCommunity_ || community == readCommunity_;
}

// Runs under dataMutex_, so the data and the communities stay consistent for the whole answer. The
// response copies version, community and request ID. A SET without the write community fails at
// index 1 (noSuchName on v1, noAccess otherwise). If checkSet refuses, resp already holds the
// error. With mayWrite false, a valid SET is confirmed but nothing changes.
std::optional<Message> TestAgent::answer(const Message& req, bool mayWrite) {
    std::lock_guard lock(dataMutex_);
    bool isWrite = req.community == writeCommunity_;
    if (!isWrite && req.community != readCommunity_) return std::nullopt;
    Message resp;
    resp.version = req.version;
    resp.community = req.community;
    resp.type = PduType::Response;
    resp.requestId = req.requestId;
    switch (req.type) {
    case PduType::Get:
        answerGet(req, resp);
        break;
    case PduType::GetNext:
        answerGetNext(req, resp);
        break;
    case PduType::Set:
        if (!isWrite) {
            resp.varbinds = req.varbinds;
            resp.errorStatus = req.version == 0 ? err::noSuchName : err::noAccess;
            resp.errorIndex = 1;
        } else if (checkSet(req, resp)) {
            if (mayWrite) applySet(req);
            resp.varbinds = req.varbinds;
        }
        break;
    default: // this agent does not implement GETBULK
        resp.varbinds = req.varbinds;
        resp.errorStatus = err::genErr;
        resp.errorIndex = 0;
        break;
    }
    return resp;
}

namespace {
// Echoes the request's varbinds and gives the 1-based position of the failing one.
void failAt(const Message& req, Message& resp, int32_t status, size_t i) {
    resp.varbinds = req.varbinds;
    resp.errorStatus = status;
    resp.errorIndex = static_cast<int32_t>(i + 1);
}
} // namespace

namespace {
// A v1 manager cannot see Counter64 objects: v1 has no such type.
bool hiddenFrom(const Message& req, const Value& v) {
    return req.version == 0 && v.type == ValueType::Counter64;
}
} // namespace

void TestAgent::answerGet(const Message& req, Message& resp) {
    for (size_t i = 0; i < req.varbinds.size(); ++i) {
        const Oid& oid = req.varbinds[i].oid;
        auto it = data_.find(oid);
        if (it != data_.end() && hiddenFrom(req, it->second)) return failAt(req, resp, err::noSuchName, i);
        if (it != data_.end()) {
            resp.varbinds.push_back({oid, it->second});
            continue;
        }
        if (req.version == 0) return failAt(req, resp, err::noSuchName, i);
        // An instance is missing when its object has other instances; otherwise the object is.
        Oid object(oid.begin(), oid.end() - (oid.size() > 1 ? 1 : 0));
        auto near = data_.lower_bound(object);
        bool objectKnown = near != data_.end() && oidStartsWith(near->first, object);
        resp.varbinds.push_back({oid, objectKnown ? Value::NoSuchInstance() : Value::NoSuchObject()});
    }
}

// upper_bound gives the first stored OID strictly after the requested one; v1 requests skip
// Counter64 entries. Past the end, v1 fails with noSuchName and v2c returns endOfMibView at the
// requested OID.
void TestAgent::answerGetNext(const Message& req, Message& resp) {
    for (size_t i = 0; i < req.varbinds.size(); ++i) {
        const Oid& oid = req.varbinds[i].oid;
        auto it = data_.upper_bound(oid);
        while (it != data_.end() && hiddenFrom(req, it->second))
            ++it;
        if (it != data_.end()) {
            resp.varbinds.push_back({it->first, it->second});
            continue;
        }
        if (req.version == 0) return failAt(req, resp, err::noSuchName, i);
        resp.varbinds.push_back({oid, Value::EndOfMibView()});
    }
}

// The OID must extend the entry by a column and at least one index sub-identifier. The first
// declared table that matches wins.
const TestAgent::RowTable* TestAgent::rowTableOf(const Oid& oid) const {
    for (const RowTable& t : rowTables_)
        if (oid.size() > t.entry.size() + 1 && oidStartsWith(oid, t.entry)) return &t;
    return nullptr;
}

bool TestAgent::isReadOnly(const Oid& oid) const {
    return std::any_of(readOnly_.begin(), readOnly_.end(),
                       [&](const Oid& p) { return oidStartsWith(oid, p); });
}

namespace {
// RowStatus values.
constexpr int64_t active = 1, notInService = 2, createAndGo = 4, createAndWait = 5, destroy = 6;

// Drops the entry and column sub-identifiers. Example: entry 1.2.3 and OID 1.2.3.9.5.1 give index
// 5.1.
Oid rowIndexOf(const Oid& entry, const Oid& oid) {
    return Oid(oid.begin() + static_cast<std::ptrdiff_t>(entry.size()) + 1, oid.end());
}
} // namespace

// Each refusal reports the failing varbind, with a v1 code (noSuchName or badValue) or a v2c code.
// Checks run in this order: read-only prefixes, then v1-hidden Counter64, then type mismatch with
// a stored value. Outside row tables, only existing OIDs may be set. On the RowStatus column,
// createAndGo and createAndWait need an absent row, active and notInService need an existing one,
// destroy always passes, and any other value is wrongValue. Any other cell of an absent row needs
// a create for that row elsewhere in the same SET.
bool TestAgent::checkSet(const Message& req, Message& resp) const {
    const bool v1 = req.version == 0;
    auto indexOf = [](const RowTable& t, const Oid& oid) { return rowIndexOf(t.entry, oid); };
    auto refuse = [&](int32_t status, size_t i) {
        failAt(req, resp, status, i);
        return false;
    };
    // A row exists when any stored cell in the table, in any column, carries the same index.
    auto rowExists = [&](const RowTable& t, const Oid& index) {
        for (auto it = data_.lower_bound(t.entry); it != data_.end() && oidStartsWith(it->first, t.entry);
             ++it)
            if (it->first.size() > t.entry.size() + 1 && indexOf(t, it->first) == index) return true;
        return false;
    };

    // Check every varbind before anything is written, so a refused SET changes nothing.
    std::vector<std::pair<const RowTable*, Oid>> created;
    for (size_t i = 0; i < req.varbinds.size(); ++i) {
        const VarBind& b = req.varbinds[i];
        if (isReadOnly(b.oid)) return refuse(v1 ? err::noSuchName : err::notWritable, i);
        auto existing = data_.find(b.oid);
        if (existing != data_.end() && hiddenFrom(req, existing->second)) return refuse(err::noSuchName, i);
        if (existing != data_.end() && existing->second.type != b.value.type)
            return refuse(v1 ? err::badValue : err::wrongType, i);
        const RowTable* t = rowTableOf(b.oid);
        if (!t) {
            if (existing == data_.end()) return refuse(v1 ? err::noSuchName : err::noCreation, i);
            continue;
        }
        Oid index = indexOf(*t, b.oid);
        bool exists = rowExists(*t, index);
        if (b.oid[t->entry.size()] == t->column) {
            if (b.value.type != ValueType::Integer) return refuse(v1 ? err::badValue : err::wrongType, i);
            switch (b.value.number) {
            case createAndGo:
            case createAndWait:
                if (exists) return refuse(v1 ? err::badValue : err::inconsistentValue, i);
                created.emplace_back(t, index);
                break;
            case active:
            case notInService:
                if (!exists) return refuse(v1 ? err::badValue : err::inconsistentValue, i);
                break;
            case destroy:
                break;
            default:
                return refuse(v1 ? err::badValue : err::wrongValue, i);
            }
        } else if (!exists &&
                   std::find(created.begin(), created.end(), std::make_pair(t, index)) == created.end()) {
            // A cell of a row that neither exists nor is created by this SET.
            bool createdLater = false;
            // Looks ahead, because the create for the row may come after this cell in the request.
            for (size_t j = i + 1; j < req.varbinds.size(); ++j) {
                const VarBind& c = req.varbinds[j];
                if (rowTableOf(c.oid) == t && c.oid[t->entry.size()] == t->column &&
                    indexOf(*t, c.oid) == index && c.value.type == ValueType::Integer &&
                    (c.value.number == createAndGo || c.value.number == createAndWait))
                    createdLater = true;
            }
            if (!createdLater) return refuse(v1 ? err::noSuchName : err::noCreation, i);
        }
    }
    return true;
}

// Assumes checkSet accepted the request, and applies the varbinds in request order.
void TestAgent::applySet(const Message& req) {
    auto indexOf = [](const RowTable& t, const Oid& oid) { return rowIndexOf(t.entry, oid); };
    for (const VarBind& b : req.varbinds) {
        const RowTable* t = rowTableOf(b.oid);
        if (t && b.oid[t->entry.size()] == t->column) {
            Oid index = indexOf(*t, b.oid);
            // destroy erases every cell with this index in all columns, including cells written
            // earlier in the same SET.
            if (b.value.number == destroy) {
                for (auto it = data_.lower_bound(t->entry);
                     it != data_.end() && oidStartsWith(it->first, t->entry);) {
                    if (it->first.size() > t->entry.size() + 1 && indexOf(*t, it->first) == index)
                        it = data_.erase(it);
                    else
                        ++it;
                }
                continue;
            }
            // createAndGo is stored as active and createAndWait as notInService; active and
            // notInService are stored as given.
            int64_t state = b.value.number == createAndGo     ? active
                            : b.value.number == createAndWait ? notInService
                                                              : b.value.number;
            data_[b.oid] = Value::Integer(state);
            continue;
        }
        // Every other varbind overwrites or creates its cell as sent.
        data_[b.oid] = b.value;
    }
}

} // namespace vqrtest
