// The evaluator: conditions and arithmetic on their own, and through a
// request whose variables hold fuzzed values: marker expansion, row
// filters, read and write formulas, and the nesting limit on the way.
#include "fuzz/FuzzInput.h"
#include "kvsnmp/KvExpression.h"
#include "kvsnmp/KvSNMPRequest.h"
#include "platform/SysUtils.h"

#include <iterator>
#include <vector>

namespace {

// Ten syntaxes, one variable each, so the request always holds ten variables.
const uint32_t VarSyntaxes[] = {integer, displaystr, boolean, timeticks, bcdatetime,
                                double_, counter64,  uinteger, counter,  int8};

// Built once and reused across inputs. All the texts are stored before any c_str is taken, so no
// later push_back can move them, and the vector is static so the definitions keep pointing at live
// texts.
KvSNMPRequest& Request() {
    static KvSNMPRequest* request = [] {
        static std::vector<std::string> oids;
        std::vector<KvSNMPVarDef> defs;
        for (size_t i = 0; i < std::size(VarSyntaxes); ++i)
            oids.push_back("1.3.6.1.4.1.9.1." + std::to_string(i));
        for (size_t i = 0; i < std::size(VarSyntaxes); ++i)
            defs.push_back({oids[i].c_str(), "v", VarSyntaxes[i], readwrite});
        defs.push_back({nullptr, nullptr, 0, 0});
        auto* r = new KvSNMPRequest;
        r->VarList = KvSNMPVarList(defs.data(), SVT_SV, 0);
        return r;
    }();
    return *request;
}

// Only Exception is swallowed; other exceptions and crashes still reach the fuzzer.
template <typename F> void Guarded(F f) {
    try {
        f();
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    const uint8_t mode = in.Byte();
    KvSNMPRequest& r = Request();
    const int count = r.VarList.GetCount();
    // Every value and formula is replaced on each run, so nothing from earlier inputs carries
    // over; fields past the end of the input give empty values.
    for (int i = 0; i < count; ++i) {
        KvSNMPVar& v = *r.VarList.GetVar(i);
        v.Value = in.Field();
        v.ReadFormula.reset();
        v.WriteFormula.reset();
    }
    const std::string text = in.Remaining();
    // 0 tests a condition, 1 arithmetic, 2 a row filter, 3 a read formula and 4 a write formula.
    switch (mode % 5) {
    case 0:
        Guarded([&] { (void)EvaluateCondition(text); });
        break;
    case 1:
        Guarded([&] { (void)EvaluateArithmetic(text); });
        break;
    case 2:
        Guarded([&] { (void)r.MatchFilterText(text); });
        break;
    default: {
        // The bits above the lowest three choose the variable: mode 43 gives 43 % 5 = 3, a read
        // formula, on variable 43 >> 3 = 5, the double_ one.
        const int target = (mode >> 3) % count;
        const bool read = mode % 5 == 3;
        KvSNMPVar& v = *r.VarList.GetVar(target);
        (read ? v.ReadFormula : v.WriteFormula) = text;
        Guarded([&] { r.ApplyFormula(target, read); });
        break;
    }
    }
    return 0;
}
