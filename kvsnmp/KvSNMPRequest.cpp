#include "kvsnmp/KvSNMPRequest.h"

#include "kvsnmp/KvExpression.h"
#include "kvsnmp/KvNumList.h"
#include "kvsnmp/KvOptionList.h"
#include "kvsnmp/KvSNMPAddress.h"
#include "kvsnmp/KvSNMPValue.h"
#include "kvsnmp/KvSyntaxRules.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

constexpr uint64_t FinishWaitMs = 6000;

KvSnmp& Snmp() {
    if (!GlobalSnmp) RaiseKvError(kvCannotCreateSession);
    return *GlobalSnmp;
}

// The value text shown: the option list's name for it, if any.
void PutValue(KvSNMPVar& v, std::string&& text) {
    if (v.Options)
        v.Value = v.Options->ValueToName(text);
    else
        v.Value = std::move(text);
}

std::string ToValue(const KvSNMPVar& v) {
    return v.Options ? v.Options->NameToValue(v.Value) : v.Value;
}

bool IsKnownItemType(uint8_t t) {
    return t == SVT_SV || t == MVT_SV || t == MVT_FMV || t == MVT_UMV;
}

// Puts the variable list back as it was, whatever way the scope is left.
class VarListRestorer {
public:
    explicit VarListRestorer(KvSNMPVarList& list) : FList(list), FSaved(list) {}
    ~VarListRestorer() { Restore(); }
    void Restore() {
        if (FDone) return;
        FDone = true;
        FList = FSaved;
    }
    VarListRestorer(const VarListRestorer&) = delete;
    VarListRestorer& operator=(const VarListRestorer&) = delete;

private:
    KvSNMPVarList& FList;
    KvSNMPVarList FSaved;
    bool FDone = false;
};

void HandleLostException(const std::exception& e) noexcept {
    if (!KvHandleExceptionHook) return;
    try {
        KvHandleExceptionHook(e);
    } catch (...) {
    }
}

// The length of the common prefix of a and b, n bytes long. OIDs of one
// table share most of their bytes: compared eight at a time.
size_t CommonPrefix(const char* a, const char* b, size_t n) {
    size_t k = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; k + 8 <= n; k += 8) {
            uint64_t x, y;
            std::memcpy(&x, a + k, 8);
            std::memcpy(&y, b + k, 8);
            if (const uint64_t d = x ^ y) return k + static_cast<size_t>(std::countr_zero(d)) / 8;
        }
    }
    while (k < n && a[k] == b[k])
        ++k;
    return k;
}

// received names an instance of the column prefix.
bool IsInColumn(std::string_view prefix, std::string_view received) {
    return received.size() > prefix.size() + 1 && received.substr(0, prefix.size()) == prefix &&
           received[prefix.size()] == '.';
}

// Where the sub-identifier that starts at from ends: its dot or the end.
size_t ArcEnd(std::string_view s, size_t from) {
    while (from < s.size() && s[from] != '.')
        ++from;
    return from;
}

} // namespace

int KvCompareOids(std::string_view a, std::string_view b) {
    // Sub-identifiers before the first differing character are the same in
    // both; the comparison starts at the one that holds it.
    const size_t k = CommonPrefix(a.data(), b.data(), std::min(a.size(), b.size()));
    if (k == a.size() && k == b.size()) return 0;
    size_t i = k;
    while (i > 0 && a[i - 1] != '.')
        --i;
    size_t j = i;
    while (i < a.size() && j < b.size()) {
        const size_t ie = ArcEnd(a, i), je = ArcEnd(b, j);
        // Sub-identifiers compare by value: a longer digit run is larger.
        size_t la = ie - i, lb = je - j;
        int c = la != lb ? (la < lb ? -1 : 1) : a.substr(i, la).compare(b.substr(j, lb));
        if (c != 0) return c < 0 ? -1 : 1;
        i = ie + 1;
        j = je + 1;
    }
    bool aLeft = i < a.size(), bLeft = j < b.size();
    return aLeft == bLeft ? 0 : (aLeft ? 1 : -1);
}

KvSNMPRequest::KvSNMPRequest() {
    Timeout = DefaultSNMPSettings.Timeout;
    LoadDefaults();
}

KvSNMPRequest::~KvSNMPRequest() {
    Active = false;
    // No waiting here: a wait would run the window's event loop while the
    // owner is half destroyed. Late answers find their calls detached.
    if (GlobalSnmp) GlobalSnmp->DetachCalls(this);
}

void KvSNMPRequest::FinishOutstanding() {
    if (!GlobalSnmp) return;
    // Answers can only come from a pump step; inside one (a continuation
    // deleting its request) waiting would gain nothing.
    if (!GlobalSnmp->InEventStep()) {
        const uint64_t start = GetTickCount();
        while (Outstanding > 0) {
            const uint64_t waited = GetTickCount() - start;
            if (waited >= FinishWaitMs) break;
            // The caller is tearing down: nothing may leave it.
            try {
                GlobalSnmp->WaitForEvents(static_cast<int>(std::min<uint64_t>(50, FinishWaitMs - waited)));
                if (KvProcessMessagesHook) KvProcessMessagesHook();
                GlobalSnmp->ProcessEvents();
            } catch (const std::exception& e) {
                HandleLostException(e);
            } catch (...) {
                HandleLostException(Exception("Unknown exception"));
            }
        }
    }
    GlobalSnmp->DetachCalls(this);
    Outstanding = 0;
}

void KvFinalWait(KvSNMPRequest& request) {
    // Ended first: a walk whose step comes in during the wait sends no next
    // step, which would keep the wait (and the agent) busy until it gave up.
    request.Active = false;
    request.FinishOutstanding();
}

void KvSNMPRequest::LoadDefaults() {
    Device = DefaultSNMPSettings.Device;
    Scope = DefaultSNMPSettings.Scope;
    Security = DefaultSNMPSettings.Security;
    Timeout = DefaultSNMPSettings.Timeout;
}

std::string KvSNMPRequest::BaseOid(int index) const {
    const KvSNMPVar* v = VarList.GetVar(index);
    return VarList.InstanceSuffix.empty() ? v->Oid : v->Oid + "." + VarList.InstanceSuffix;
}

size_t KvSNMPRequest::BaseLength(int index) const {
    const size_t n = VarList.GetVar(index)->Oid.size();
    return VarList.InstanceSuffix.empty() ? n : n + 1 + VarList.InstanceSuffix.size();
}

const std::string& KvSNMPRequest::BaseOid(int index, std::string& scratch) const {
    const KvSNMPVar* v = VarList.GetVar(index);
    if (VarList.InstanceSuffix.empty()) return v->Oid;
    scratch = v->Oid + "." + VarList.InstanceSuffix;
    return scratch;
}

// ---------------------------------------------------------------------------
// Values, keys, formulas

std::string KvSNMPRequest::ExpandExpression(const std::string& expression, bool quoteTexts, char marker) {
    std::string text = expression;
    size_t pos = 0;
    while ((pos = text.find(marker, pos)) != std::string::npos) {
        uint64_t n = 0;
        const size_t end = pos + 1 + ScanUInt(std::string_view(text).substr(pos + 1), n);
        if (n >= static_cast<uint64_t>(VarList.GetCount())) RaiseKvError(kvBadSyntaxInExpression);
        const KvSNMPVar& v = *VarList.GetVar(static_cast<int>(n));
        const std::string value = ToValue(v);
        if (value == "(NULL)") RaiseKvError(kvNullInExpression);
        std::string put;
        const KvSyntaxRule* rule = KvFindSyntaxRule(v.Syntax);
        switch (rule ? rule->Expression : KvExpressionRule::Text) {
        case KvExpressionRule::Truth:
            put = value == "true" ? "1" : "0";
            break;
        case KvExpressionRule::Number:
            put = value;
            break;
        case KvExpressionRule::Ticks:
            put = std::to_string(KvTextToTicks(value));
            break;
        case KvExpressionRule::Date: {
            double d = 0;
            if (!KvParseDateTimeText(value, d)) RaiseKvError(kvBadSyntaxInExpression);
            put = FloatToStr(d);
            break;
        }
        case KvExpressionRule::Text:
            if (!quoteTexts) RaiseKvError(kvBadSyntaxInExpression);
            put = "\"" + value + "\"";
            break;
        }
        text.replace(pos, end - pos, put);
        pos += put.size();
    }
    return text;
}

std::string KvSNMPRequest::KeyFromIndex(int index, const std::string& suffix) {
    KvSNMPVar& v = *VarList.GetVar(index);
    std::string value;
    std::string rest = KvKeyFromIndex(v.Syntax, suffix, index == VarList.KeyCount - 1,
                                      VarList.IsImplied(index), index, VarList.KeyCount, value);
    PutValue(v, std::move(value));
    return rest;
}

std::string KvSNMPRequest::KeyToIndex(int index) {
    const KvSNMPVar& v = *VarList.GetVar(index);
    return KvKeyToIndex(v.Syntax, ToValue(v), index == VarList.KeyCount - 1, VarList.IsImplied(index));
}

void KvSNMPRequest::StoreValue(int index, const KvVb& binding) {
    KvSNMPVar& v = *VarList.GetVar(index);
    PutValue(v, KvBindingToText(v.Syntax, binding));
}

void KvSNMPRequest::LoadValue(int index, KvVb& binding) {
    const KvSNMPVar& v = *VarList.GetVar(index);
    KvTextToBinding(v.Syntax, ToValue(v), binding);
}

void KvSNMPRequest::ApplyFormula(int index, bool read) {
    KvSNMPVar& v = *VarList.GetVar(index);
    const std::optional<std::string>& f = read ? v.ReadFormula : v.WriteFormula;
    if (!f) return;
    const double x = EvaluateArithmetic(ExpandExpression(*f, false, '$'));
    const double t = std::trunc(x);
    auto inRange = [&](double lo, double hi) {
        if (!(t >= lo && t <= hi)) RaiseKvError(kvBadSyntax);
    };
    std::string text;
    const KvSyntaxRule* rule = KvFindSyntaxRule(v.Syntax);
    switch (rule ? rule->Formula : KvFormulaRule::None) {
    case KvFormulaRule::Truth:
        text = x != 0 ? "true" : "false";
        break;
    case KvFormulaRule::Int32:
        inRange(-2147483648.0, 2147483647.0);
        text = std::to_string(static_cast<int64_t>(t));
        break;
    case KvFormulaRule::UInt32:
        inRange(0, 4294967295.0);
        text = std::to_string(static_cast<uint64_t>(t));
        break;
    case KvFormulaRule::Ticks:
        inRange(0, 4294967295.0);
        text = KvTicksToText(static_cast<uint32_t>(t));
        break;
    case KvFormulaRule::UInt64:
        inRange(0, 18446744073709549568.0);
        text = std::to_string(static_cast<uint64_t>(t));
        break;
    case KvFormulaRule::Real:
        text = FloatToStr(x);
        break;
    case KvFormulaRule::Date:
        inRange(-693593.0, 2958465.0); // the years 1 to 9999
        text = FormatDateTime("yyyy/mm/dd hh:nn:ss", x);
        break;
    case KvFormulaRule::None:
        RaiseKvError(kvBadSyntaxInExpression);
    }
    PutValue(v, std::move(text));
}

bool KvSNMPRequest::MatchFilter(const std::string& filter) {
    if (filter.empty()) return true;
    return EvaluateCondition(ExpandExpression(filter, true, '$'));
}

bool KvSNMPRequest::IsOutOfColumn(const std::string& prefix, const std::string& lastOid,
                                  const std::string& received) {
    if (!IsTableList()) return false;
    if (!IsInColumn(prefix, received)) return true;
    // A column only moves forward; an agent that repeats or goes back ends it.
    return !lastOid.empty() && KvCompareOids(received, lastOid) <= 0;
}

void KvSNMPRequest::KeysFromIndex(const std::string& suffix) {
    // A copy: suffix may be a key column's OID, made anew below.
    const std::string row = suffix;
    std::string rest = row;
    std::string scratch;
    for (int i = 0; i < VarList.KeyCount; ++i) {
        if (rest.empty()) RaiseKvError(kvBadKeyCount);
        if (!VarList.IsReadable(i)) {
            // Made in place, in the room the row before left.
            std::string& last = VarList.GetVar(i)->LastOid;
            last = BaseOid(i, scratch);
            last += '.';
            last += row;
        }
        rest = KeyFromIndex(i, rest);
    }
}

std::string KvSNMPRequest::KeysToIndex() {
    std::string out;
    for (int i = 0; i < VarList.KeyCount; ++i) {
        std::string part = KeyToIndex(i);
        if (part.empty()) continue;
        if (!out.empty()) out += '.';
        out += part;
    }
    return out;
}

// ---------------------------------------------------------------------------
// Targets and PDUs

void KvSNMPRequest::BuildTarget(KvTarget& target, bool start) {
    if (start || FAgentAddress.empty()) {
        FAgentAddress.clear();
        if (!KvResolveAddress(Device.Address, FAgentAddress)) RaiseKvError(kvBadAddress);
    }
    target.Device = Device;
    target.ResolvedAddress = FAgentAddress;
    target.Scope = Scope;
    target.Security = Security;
    target.Timeout = Timeout;
    target.Retries = Retries;
}

void KvSNMPRequest::BuildPdu(int kind, KvPdu& pdu) {
    pdu.SecurityLevel = Security.SecurityLevel;
    pdu.ContextName = Scope.ContextName;
    pdu.ContextEngineId = Scope.ContextEngineId;
    pdu.Vbs.clear();
    const uint8_t type = VarList.ItemType;
    if (kind == 1 && (type == SVT_SV || type == MVT_SV)) RaiseKvError(kvGetNextSingleValue);
    if (kind == 2 && !IsKnownItemType(type)) RaiseKvError(kvBadItemType);
    if (kind == 0 || FColumns.size() != static_cast<size_t>(VarList.GetCount()))
        FColumns.assign(static_cast<size_t>(VarList.GetCount()), ColumnState());
    if (kind != 2) FSent.clear();
    FSkippedPlaceholders = 0;
    for (int i = 0; i < VarList.GetCount(); ++i) {
        KvSNMPVar& v = *VarList.GetVar(i);
        std::string scratch;
        const std::string& base = BaseOid(i, scratch);
        KvVb vb;
        if (kind == 0 || kind == 1) {
            if (!VarList.IsReadable(i)) continue;
            if (kind == 0) {
                v.LastOid.clear();
                vb.Oid = type == SVT_SV ? base + ".0" : base;
            } else {
                // An ended column has nothing more to ask; a held answer
                // is already here.
                const ColumnState& c = FColumns[static_cast<size_t>(i)];
                if (c.Ended || c.Held) continue;
                vb.Oid = v.LastOid.empty() ? base : v.LastOid;
            }
            FSent.push_back(i);
        } else {
            if (IsTableList() && i < VarList.KeyCount) continue;
            if (!VarList.IsSettable(i)) continue;
            // A cell that holds no value is never written back.
            if (KvIsPlaceholder(ToValue(v))) {
                ++FSkippedPlaceholders;
                continue;
            }
            if (type == SVT_SV)
                vb.Oid = base + ".0";
            else if (type == MVT_SV)
                vb.Oid = base;
            else if (VarList.KeyCount == 0)
                // No key names the instance: a lone "." would be no OID.
                vb.Oid = base + "." + (FKeylessInstance.empty() ? std::string("0") : FKeylessInstance);
            else
                vb.Oid = base + "." + KeysToIndex();
            LoadValue(i, vb);
        }
        pdu.Vbs.push_back(std::move(vb));
    }
}

// ---------------------------------------------------------------------------
// Steps

std::string KvSNMPRequest::AskedOid(int index) const {
    if (VarList.ItemType == SVT_SV) return BaseOid(index) + ".0";
    const KvSNMPVar& v = *VarList.GetVar(index);
    return v.LastOid.empty() ? BaseOid(index) : v.LastOid;
}

bool KvSNMPRequest::IsV1End(const KvPdu& answer) {
    // A v1 agent ends a walk by answering noSuchName with the request's own
    // bindings (the column itself when the table is empty) and the index of
    // the one that ran out. Anything else is a failure, not an end.
    if (FSent.empty() || answer.Vbs.size() != FSent.size()) return false;
    if (answer.ErrorIndex < 1 || static_cast<size_t>(answer.ErrorIndex) > FSent.size()) return false;
    for (size_t j = 0; j < FSent.size(); ++j)
        if (answer.Vbs[j].Oid != AskedOid(FSent[j])) return false;
    return true;
}

bool KvSNMPRequest::EndV1Column(const KvPdu& answer) {
    if (!IsV1End(answer)) return false;
    FColumns[static_cast<size_t>(FSent[static_cast<size_t>(answer.ErrorIndex - 1)])].Ended = true;
    for (int i = 0; i < VarList.GetCount(); ++i)
        if (VarList.IsReadable(i) && !FColumns[static_cast<size_t>(i)].Ended) return true;
    return false;
}

bool KvSNMPRequest::HasColumnToAsk() const {
    for (int i = 0; i < VarList.GetCount(); ++i) {
        const ColumnState& c = FColumns[static_cast<size_t>(i)];
        if (VarList.IsReadable(i) && !c.Ended && !c.Held) return true;
    }
    return false;
}

KvSNMPRequest::StepResult KvSNMPRequest::StoreStep(KvPdu& answer) {
    // A made-up binding would become a row of its own, a missing one a cell
    // of another column.
    if (answer.Vbs.size() != FSent.size()) return StepResult::NotItsAnswer;

    if (!IsTableList()) {
        const bool getNext = VarList.ItemType == MVT_SV && UseGetNext;
        for (size_t j = 0; j < FSent.size() && !getNext; ++j)
            if (answer.Vbs[j].Oid != AskedOid(FSent[j])) return StepResult::NotItsAnswer;
        for (size_t j = 0; j < FSent.size(); ++j) {
            StoreValue(FSent[j], answer.Vbs[j]);
            VarList.GetVar(FSent[j])->LastOid = answer.Vbs[j].Oid;
        }
        for (int i = 0; i < VarList.GetCount(); ++i)
            ApplyFormula(i, true);
        return StepResult::Row;
    }

    // A GETNEXT answer lies after what it answers; one before it answers
    // another request. (The same OID again is an agent's way of ending a
    // column, see IsOutOfColumn.)
    std::string scratch;
    for (size_t j = 0; j < FSent.size(); ++j) {
        const KvSNMPVar& v = *VarList.GetVar(FSent[j]);
        const std::string& received = answer.Vbs[j].Oid;
        if (KvCompareOids(received, v.LastOid.empty() ? BaseOid(FSent[j], scratch) : v.LastOid) < 0)
            return StepResult::NotItsAnswer;
    }

    // A table row is the smallest instance among the columns' answers: a
    // sparse column whose answer lies beyond it reads "(NOTDONE)" here and
    // keeps the answer for its own row, so keys and cells stay together.
    for (size_t j = 0; j < FSent.size(); ++j) {
        const int i = FSent[j];
        ColumnState& c = FColumns[static_cast<size_t>(i)];
        KvVb& b = answer.Vbs[j];
        // endOfMibView ends the column whatever OID the agent put with it.
        // The end test itself is the request's own: a subclass may change it.
        if (b.Type == vbEndOfMibView ||
            IsOutOfColumn(BaseOid(i, scratch), VarList.GetVar(i)->LastOid, b.Oid)) {
            c.Ended = true;
        } else {
            c.Held = true;
            c.Answer = std::move(b);
        }
    }
    std::string_view smallest;
    for (int i = 0; i < VarList.GetCount(); ++i) {
        const ColumnState& c = FColumns[static_cast<size_t>(i)];
        if (!c.Held) continue;
        const std::string_view suffix = std::string_view(c.Answer.Oid).substr(BaseLength(i) + 1);
        // Columns of one row mostly answer the same instance.
        if (smallest.empty() || (suffix != smallest && KvCompareOids(suffix, smallest) < 0))
            smallest = suffix;
    }
    const std::string row(smallest);
    for (int i = 0; i < VarList.GetCount(); ++i) {
        if (!VarList.IsReadable(i)) continue;
        ColumnState& c = FColumns[static_cast<size_t>(i)];
        KvSNMPVar& v = *VarList.GetVar(i);
        const size_t prefix = BaseLength(i);
        if (c.Held && c.Answer.Oid.size() == prefix + 1 + row.size() &&
            c.Answer.Oid.compare(prefix + 1, std::string::npos, row) == 0) {
            c.Held = false;
            StoreValue(i, c.Answer);
            v.LastOid = std::move(c.Answer.Oid);
        } else {
            v.Value = "(NOTDONE)";
        }
    }
    if (row.empty()) return StepResult::NoRow;
    if (VarList.KeyCount == 0) FKeylessInstance = row;
    KeysFromIndex(row);
    for (int i = 0; i < VarList.GetCount(); ++i)
        ApplyFormula(i, true);
    return StepResult::Row;
}

void KvSNMPRequest::ReportError(int32_t code, const std::string& message, KvSNMPError* record) {
    KvSNMPError e;
    e.Code = code;
    e.Message = message;
    e.Serial = ErrorSerial;
    e.WalkFinished = true;
    e.AgentAddress = Device.Address;
    e.AgentPort = Device.Port;
    if (record) *record = e;
    FLastFailure = e;
    // A copy: the handler may replace itself.
    if (KvRequestErrorEvent handler = OnError) handler(this, &e);
}

bool KvSNMPRequest::GetSync(bool& ok, bool first) {
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    KvTarget target;
    BuildTarget(target, first);
    KvPdu pdu;
    BuildPdu(first ? 0 : 1, pdu);
    KvPduKind kind;
    switch (VarList.ItemType) {
    case SVT_SV:
        kind = KvPduKind::Get;
        break;
    case MVT_SV:
        kind = UseGetNext ? KvPduKind::GetNext : KvPduKind::Get;
        break;
    case MVT_FMV:
    case MVT_UMV:
        kind = KvPduKind::GetNext;
        break;
    default:
        ok = false;
        ++ErrorSerial;
        ReportError(kvBadItemType, KvErrorMessage(kvBadItemType));
        return false;
    }
    int32_t code = 0;
    std::string message;
    TranslateStatus(Snmp().Send(kind, pdu, target), code, message);
    while (code == -102 && IsTableList() && EndV1Column(pdu)) {
        // The other columns go on without the one that has ended.
        BuildPdu(1, pdu);
        if (FSent.empty()) {
            TranslateStatus(0, code, message); // only answers held for a later row are left
            break;
        }
        TranslateStatus(Snmp().Send(kind, pdu, target), code, message);
    }
    if (code != 0) {
        ok = false;
        if (code == -102 && IsTableList() && IsV1End(pdu)) {
            // The v1 end of a walk: a normal end, not a failure.
            ok = true;
            return false;
        }
        ++ErrorSerial;
        ReportError(code, message);
        // Scalars take the value texts of what came back; a failed step
        // always ends a walk.
        if (!IsTableList()) StoreStep(pdu);
        return false;
    }
    const StepResult r = StoreStep(pdu);
    if (r == StepResult::NotItsAnswer) {
        ok = false;
        ++ErrorSerial;
        TranslateStatus(KvStatus::InvalidPdu, code, message);
        ReportError(code, message);
        return false;
    }
    return IsTableList() && r == StepResult::Row;
}

void KvSNMPRequest::GetAsync(bool& ok, KvContinuation continuation, bool first, KvSNMPError* refusal) {
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    KvTarget target;
    BuildTarget(target, first);
    KvPdu pdu;
    BuildPdu(first ? 0 : 1, pdu);
    KvPduKind kind;
    const uint8_t type = VarList.ItemType;
    if (IsTableList() || (type == MVT_SV && UseGetNext))
        kind = KvPduKind::GetNext;
    else if (type == SVT_SV || type == MVT_SV)
        kind = KvPduKind::Get;
    else {
        ok = false;
        ++ErrorSerial;
        ReportError(kvBadItemType, KvErrorMessage(kvBadItemType), refusal);
        return;
    }
    SendAsync(ok, kind, pdu, target, std::move(continuation), true, refusal);
}

bool KvSNMPRequest::Walk(bool& ok, const std::function<bool()>& onRow) {
    ok = false;
    if (Walking()) return true; // one walk per request
    // The row handler may destroy this request; nothing of it is touched then.
    const std::weak_ptr<void> alive = FLifetime.Token();
    FBlockingWalk = true;
    KvLifetime::ScopeGuard done(FLifetime, [this] { FBlockingWalk = false; });
    if (!IsTableList()) {
        GetSync(ok, true);
        return !ok || onRow();
    }
    bool first = true;
    // A failed step ends the walk: repeating it could go on forever.
    while (GetSync(ok, first) && ok) {
        first = false;
        if (!onRow() || alive.expired()) return false;
    }
    return true;
}

bool KvSNMPRequest::StartWalk(KvContinuation onRow, KvContinuation onEnd, KvSNMPError* refusal) {
    if (FWalk) return false;
    bool ok = false;
    GetAsync(ok, KvContinuation(FLifetime, [this](KvSNMPError* e, KvSNMPVarList*) { OnWalkStep(e); }), true,
             refusal);
    if (ok) FWalk = std::make_unique<WalkState>(WalkState{std::move(onRow), std::move(onEnd), {}});
    return ok;
}

void KvSNMPRequest::OnWalkStep(KvSNMPError* E) {
    if (!FWalk) return;
    if (FWalk->Failure.Code != 0) {
        KvSNMPError failure = FWalk->Failure;
        EndWalk(&failure);
        return;
    }
    const bool row = E->Code == 0 && (!IsTableList() || !E->WalkFinished);
    if (!row) {
        EndWalk(E);
        return;
    }
    KvSNMPError next; // the outcome when no next step goes out
    bool sent = false;
    if (IsTableList() && Active) {
        try {
            GetAsync(sent,
                     KvContinuation(FLifetime, [this](KvSNMPError* e, KvSNMPVarList*) { OnWalkStep(e); }),
                     false, &next);
        } catch (const Exception& x) {
            next.Code = x.HelpContext != 0 ? x.HelpContext : kvUnknownError;
            next.Message = x.Message.empty() ? KvErrorMessage(next.Code) : x.Message;
        }
    }
    if (!sent && next.Code == 0) {
        // The last row of a scalar read, or a walk stopped from outside.
        next = *E;
        next.WalkFinished = !IsTableList();
    }
    KvContinuation handler = FWalk->Row;
    const std::weak_ptr<void> alive = FLifetime.Token();
    try {
        handler(E, &VarList);
    } catch (const Exception& x) {
        if (alive.expired()) throw;
        next.Code = x.HelpContext != 0 ? x.HelpContext : kvUnknownError;
        next.Message = x.Message.empty() ? KvErrorMessage(next.Code) : x.Message;
        next.WalkFinished = true;
        if (sent) {
            // Reported when the step out has come back: until then the
            // request is still busy.
            FWalk->Failure = next;
            return;
        }
    } catch (const std::exception& x) {
        if (alive.expired()) throw;
        next.Code = kvUnknownError;
        next.Message = x.what();
        next.WalkFinished = true;
        if (sent) {
            FWalk->Failure = next;
            return;
        }
    }
    if (alive.expired() || !FWalk) return;
    if (!sent) EndWalk(&next);
}

void KvSNMPRequest::EndWalk(KvSNMPError* E) {
    std::unique_ptr<WalkState> walk = std::move(FWalk);
    walk->End(E, &VarList);
}

void KvSNMPRequest::PrepareSet(const std::string& columns, const std::vector<std::string>* source) {
    if (!columns.empty()) {
        KvNumList<int> list;
        list.Delimiter = ',';
        list.Parse(columns);
        for (int i = 0; i < VarList.GetCount(); ++i) {
            KvSNMPVar& v = *VarList.GetVar(i);
            const int k = list.IndexOf(i);
            if (k < 0) {
                v.Access |= invalid;
            } else {
                v.Access &= ~static_cast<uint32_t>(invalid);
                if (source && static_cast<size_t>(k) < source->size())
                    v.Value = (*source)[static_cast<size_t>(k)];
            }
        }
    }
    for (int i = 0; i < VarList.GetCount(); ++i)
        ApplyFormula(i, false);
}

bool KvSNMPRequest::RefuseSet(const KvPdu& pdu, KvSNMPError& error) {
    int32_t code = 0;
    if (pdu.Vbs.empty() && FSkippedPlaceholders > 0) {
        code = kvEmptyValue;
    } else if (Security.Version == 0) {
        // SNMPv1 has no Counter64: an agent drops such a message unanswered.
        for (const KvVb& vb : pdu.Vbs)
            if (vb.Type == vbCounter64) code = kvBadSyntax;
    }
    if (code == 0) return false;
    ++ErrorSerial;
    ReportError(code, KvErrorMessage(code), &error);
    return true;
}

static std::vector<std::string> OidsOf(const KvPdu& pdu) {
    std::vector<std::string> oids;
    oids.reserve(pdu.Vbs.size());
    for (const KvVb& vb : pdu.Vbs)
        oids.push_back(vb.Oid);
    return oids;
}

// The status of a SET answer that names other bindings than those sent:
// whatever it says, it does not say what became of the write.
static int32_t CheckSetBindings(int32_t status, const std::vector<std::string>& sent, const KvPdu& answer) {
    if (status != 0) return status;
    if (answer.Vbs.size() != sent.size()) return KvStatus::InvalidPdu;
    for (size_t j = 0; j < sent.size(); ++j)
        if (answer.Vbs[j].Oid != sent[j]) return KvStatus::InvalidPdu;
    return status;
}

// A SET answered without error can still refuse a binding: the v2c
// exceptions in its place mean the variable was not written.
static void CheckSetAnswer(const KvPdu& answer, int32_t& code, std::string& message, int32_t* index) {
    if (code != 0) return;
    for (size_t j = 0; j < answer.Vbs.size(); ++j) {
        if (answer.Vbs[j].Type < vbNoSuchObject) continue;
        TranslateStatus(2, code, message); // noSuchName: "Variable does not exist!"
        if (index) *index = static_cast<int32_t>(j + 1);
        return;
    }
}

bool KvSNMPRequest::SetSync(bool& ok, KvSNMPError& error, const std::string& columns,
                            const std::vector<std::string>* source) {
    ok = true;
    if (!Active) {
        ok = false;
        return false;
    }
    int32_t status = 0;
    KvPdu pdu;
    {
        VarListRestorer restore(VarList);
        PrepareSet(columns, source);
        KvTarget target;
        BuildTarget(target);
        BuildPdu(2, pdu);
        if (RefuseSet(pdu, error)) {
            ok = false;
            return false;
        }
        const std::vector<std::string> sent = OidsOf(pdu);
        status = CheckSetBindings(Snmp().Send(KvPduKind::Set, pdu, target), sent, pdu);
    }
    int32_t code = 0;
    std::string message;
    TranslateStatus(status, code, message);
    int32_t index = 0;
    CheckSetAnswer(pdu, code, message, &index);
    if (code != 0) {
        ok = false;
        ++ErrorSerial;
        error.Code = code;
        error.Message = message;
        error.Serial = ErrorSerial;
        if (index != 0) error.ErrorIndex = index;
    }
    return false;
}

void KvSNMPRequest::SetAsync(bool& ok, KvContinuation continuation, bool storeValues,
                             const std::string& columns, const std::vector<std::string>* source,
                             KvSNMPError* refusal) {
    ok = true;
    if (!Active) {
        ok = false;
        return;
    }
    KvTarget target;
    KvPdu pdu;
    {
        VarListRestorer restore(VarList);
        PrepareSet(columns, source);
        BuildTarget(target);
        BuildPdu(2, pdu);
        KvSNMPError refused;
        if (RefuseSet(pdu, refused)) {
            ok = false;
            if (refusal) *refusal = refused;
            return;
        }
    }
    SendAsync(ok, KvPduKind::Set, pdu, target, std::move(continuation), storeValues, refusal);
}

void KvSNMPRequest::SendAsync(bool& ok, KvPduKind kind, const KvPdu& pdu, const KvTarget& target,
                              KvContinuation continuation, bool storeValues, KvSNMPError* refusal) {
    auto call = std::make_unique<KvAsyncCall>();
    call->Request = this;
    call->Kind = kind;
    // A walk's steps after the first go out from the continuation of the one before.
    call->Chained = FWalk != nullptr && kind != KvPduKind::Set;
    std::vector<std::string> sent;
    if (kind == KvPduKind::Set) sent = OidsOf(pdu);
    call->Handler = [this, continuation = std::move(continuation), storeValues, kind,
                     sent = std::move(sent)](int32_t reason, KvPdu* answer, const KvTarget* to) {
        if (kind == KvPduKind::Set && reason == KvStatus::AsyncResponse)
            answer->ErrorStatus = CheckSetBindings(answer->ErrorStatus, sent, *answer);
        OnAsyncResponse(this, reason, answer, continuation, storeValues, kind, to);
    };
    const int32_t status = Snmp().AsyncSend(kind, pdu, target, std::move(call));
    int32_t code = 0;
    std::string message;
    TranslateStatus(status, code, message);
    if (code != 0) {
        ok = false;
        ++ErrorSerial;
        ReportError(code, message, refusal);
        return;
    }
    ++Outstanding;
}

void KvSNMPRequest::OnAsyncResponse(KvSNMPRequest* request, int32_t reason, KvPdu* pdu,
                                    const KvContinuation& continuation, bool storeValues, KvPduKind kind,
                                    const KvTarget* target) {
    if (!request) return;
    KvSNMPError e;
    const int32_t status =
        reason == KvStatus::Timeout || reason == KvStatus::SessionClosed ? reason : pdu->ErrorStatus;
    TranslateStatus(status, e.Code, e.Message);
    e.ErrorIndex = pdu->ErrorIndex;
    if (target) {
        e.AgentAddress = target->Device.Address;
        e.AgentPort = target->Device.Port;
    }
    e.Serial = request->ErrorSerial;
    const bool isGet = kind != KvPduKind::Set;
    const bool table = request->IsTableList();
    if (!isGet && reason != KvStatus::Timeout && reason != KvStatus::SessionClosed)
        CheckSetAnswer(*pdu, e.Code, e.Message, &e.ErrorIndex);
    if (e.Code == -102 && table && isGet && request->EndV1Column(*pdu)) {
        // A column at the end of a v1 agent's view has ended; the others go on.
        if (request->HasColumnToAsk()) {
            --request->Outstanding;
            bool sent = false;
            KvSNMPError refusal;
            try {
                request->GetAsync(sent, continuation, false, &refusal);
            } catch (const Exception& x) {
                refusal.Code = x.HelpContext != 0 ? x.HelpContext : kvUnknownError;
                refusal.Message = x.Message.empty() ? KvErrorMessage(refusal.Code) : x.Message;
            }
            if (sent) return;
            // Not sent without a code: the request went inactive, the walk ends.
            if (refusal.Code == 0) TranslateStatus(0, refusal.Code, refusal.Message);
            refusal.WalkFinished = true;
            continuation(&refusal, &request->VarList);
            return;
        }
        pdu->Vbs.clear(); // only answers held for a later row are left
        request->FSent.clear();
        TranslateStatus(0, e.Code, e.Message);
    }
    if (e.Code == -102 && table && isGet) {
        // Nothing is stored either way; only the v1 end is no failure.
        if (request->IsV1End(*pdu)) TranslateStatus(0, e.Code, e.Message);
        e.WalkFinished = true;
    } else if (e.Code == 0 && storeValues && isGet) {
        try {
            const StepResult r = request->StoreStep(*pdu);
            if (r == StepResult::NotItsAnswer) {
                TranslateStatus(KvStatus::InvalidPdu, e.Code, e.Message);
                e.WalkFinished = true;
            } else {
                e.WalkFinished = r == StepResult::NoRow || !table;
            }
        } catch (const Exception& x) {
            // A value that cannot be read ends the walk with its message; an
            // exception without a code must not read as success.
            e.Code = x.HelpContext != 0 ? x.HelpContext : kvUnknownError;
            e.Message = x.Message.empty() ? KvErrorMessage(e.Code) : x.Message;
            e.WalkFinished = true;
        }
    } else {
        e.WalkFinished = true;
    }
    // Counted down before the continuation runs: it may delete the request.
    --request->Outstanding;
    continuation(&e, &request->VarList);
}
