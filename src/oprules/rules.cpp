/*
 * Fills the table through which the walk calls the operating rules, indexed by rule type.
 * ruleHandlers first points the numbered slots at ruleNotBuilt and then overwrites those that have
 * a handler, so a type left out stops the run with a message naming the rule. Two small adapters
 * give intersup and rgrg the common handler signature. The replacement, the type 1 reach form and
 * the downstream call have members of their own, which the fill does not cover.
 */
#include "oprules/rules.h"

#include <string>

#include "common/common.h"
#include "input/oprtbl.h"
#include "oprules/carrpl.h"
#include "oprules/directex.h"
#include "oprules/directfs.h"
#include "oprules/divalt.h"
#include "oprules/divcar.h"
#include "oprules/divcar1.h"
#include "oprules/divcar2.h"
#include "oprules/divcarl.h"
#include "oprules/divcarr.h"
#include "oprules/divimpr.h"
#include "oprules/divres.h"
#include "oprules/divresp2.h"
#include "oprules/divresr.h"
#include "oprules/divrigs.h"
#include "oprules/divrpl.h"
#include "oprules/divrplp.h"
#include "oprules/divrplr.h"
#include "oprules/ifrdown.h"
#include "oprules/ifrrigx.h"
#include "oprules/intersup.h"
#include "oprules/oopbook2.h"
#include "oprules/oopdiv.h"
#include "oprules/powres.h"
#include "oprules/powresp.h"
#include "oprules/powsea.h"
#include "oprules/replace.h"
#include "oprules/resrg1p.h"
#include "oprules/resrgp.h"
#include "oprules/resrpl.h"
#include "oprules/rgrg.h"
#include "oprules/rsrspu.h"
#include "oprules/sjrip.h"
#include "oprules/soilm.h"
#include "oprules/spruse.h"
#include "oprules/welaugp.h"
#include "oprules/welprity.h"
#include "oprules/welrech.h"

namespace tav {

namespace {

// The interruptible supply at its place in the walk: the operation.
void intersupRule(std::int32_t iw, std::int32_t l2, HandlerArgs&) { intersup(iw, l2, 1); }

// A compact rule at its place in the walk: the accounting of its basin
// (type 17 the Rio Grande, 18 the Conejos), counted in the detail counter
// the walk keeps for the type over the step.
void rgrgRule(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    // The counter goes by reference because rgrg raises it on entry and clears the step's need and
    // demand at the first call. The two zeros mean neither the annual pass nor the writing of the
    // month's record.
    rgrg(iw, l2, opr2.ityopr(l2) == 18 ? 2 : 1, a.ncallx, 0, 0);
}

}  // namespace

void ruleHandlers(HandlerTable& t) {
    // Types 10, 12 and 23 are given no handler below and keep this one.
    t.rule.fill(&ruleNotBuilt);
    // Each handler built takes the slot of its type here, after the fill.
    t.replace = &replace;
    t.rule[1] = &powres;
    t.rule1Reach = &powres2;
    t.rule[2] = &divres;
    t.rule[3] = &divres;
    t.rule[4] = &divrpl;
    t.rule[5] = &resrpl;
    t.rule[6] = &rsrspu;
    t.rule[7] = &carrpl;
    t.rule[8] = &oopbook2;
    t.rule[9] = &powsea;
    t.rule[11] = &divcar;
    t.rule[13] = &ifrrigx;
    t.rule[14] = &divcar1;
    t.rule[15] = &intersupRule;
    t.rule[16] = &directfs;
    // Both compact types share one adapter, which reads the rule's type again to choose the basin.
    t.rule[17] = &rgrgRule;
    t.rule[18] = &rgrgRule;
    t.rule[19] = &divcar2;
    t.rule[20] = &sjrip;
    t.rule[21] = &spruse;
    t.rule[22] = &soilm;
    t.rule[24] = &directex;
    t.rule[25] = &directby;
    t.rule[26] = &powresp;
    t.rule[27] = &divresp2;
    t.rule[28] = &divrplp;
    t.rule[29] = &powseap;
    t.rule[30] = &resrg1p;
    t.rule[31] = &divcarr;
    t.rule[32] = &divresr;
    t.rule[33] = &divrplr;
    t.rule[34] = &rsrspup;
    t.rule[35] = &divimpr;
    t.rule[36] = &divrigs;
    t.rule[37] = &welaugp;
    t.rule[38] = &oopdiv;
    t.rule[39] = &divalt;
    t.rule[40] = &ifrrigsp;
    t.rule[41] = &resrgp;
    t.rule[42] = &powsear;
    t.rule[43] = &welprity;
    t.rule[44] = &welrech;
    t.rule[45] = &divcarl;
    t.downstreamCall = &ifrdown;
}

void ruleNotBuilt(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)iw;
    (void)a;
    const std::int32_t t = opr2.ityopr(l2);
    // A type without a name gives a blank here, and the message then shows the number alone.
    const io::Text<30> name = ruleTypeName(t);
    std::string type = "is of type " + std::to_string(t);
    if (!name.blank()) type += " (" + name.str() + ")";
    notOperated("operating rule " + cid.corid(l2).str() + " (" + names.nameo(l2).str() + ")",
                type + ", which cannot be operated yet");
}

}  // namespace tav
