/*
 * Checks how selected maintenance jobs are totalled, booked one after another or carried out at
 * once. Jobs come from a fixture helper and log their index when executed, while a settable clock
 * drives both the quotation and its jobs. Requests made on another thread are held until update()
 * runs, and the tests follow them across that step. ImmediateFix is checked next to Quotation as
 * the variant that keeps no selection.
 */
#include <future>
#include <memory>
#include <thread>
#include <vector>

#include "CoreFixture.h"
#include "core/DataContainer.h"
#include "core/ImmediateFix.h"
#include "core/system/MaintenanceAction.h"
#include "core/Quotation.h"

using namespace ZYR;
using namespace ZYR::CoreTest;

namespace {

class QuotationTest : public CoreFixture
{
protected:
    QuotationTest()
    {
        // Reads the fixture's clock at each call, so a test moves time simply by changing now.
        quotation.set_time_provider([this] { return now; });
    }

    MaintenanceAction& job(unsigned minutes, float price, unsigned group = 0)
    {
        // n is taken before the new job is stored, so it equals the job's index in jobs: the first
        // job logs 0, the second 1.
        jobs.emplace_back(new MaintenanceAction(sim, [this, n = jobs.size()] {
            executed.push_back(static_cast<int>(n));
            return true;
        }));
        jobs.back()->set_required_minutes(minutes);
        jobs.back()->set_price(price);
        jobs.back()->set_group_id(group);
        jobs.back()->set_time_callback([this] { return now; });
        return *jobs.back();
    }

    double now = 100000;
    std::vector<std::unique_ptr<MaintenanceAction>> jobs;
    std::vector<int> executed;
    // Declared after jobs and therefore destroyed before them, so the actions outlive the
    // quotation that was given references to them.
    Quotation quotation;
};

} // namespace

TEST_F(QuotationTest, BooksBackToBack)
{
    MaintenanceAction& a = job(60, 500);
    MaintenanceAction& b = job(30, 49.5f);
    quotation.add(a);
    quotation.add(b);
    EXPECT_EQ(quotation.get_total_minutes(), 90u);
    // The prices add up to 549.5 and are reported as 550. The quick price is twice the rounded
    // total, 1100 and not 1099.
    EXPECT_FLOAT_EQ(quotation.get_total_price(), 550);
    EXPECT_FLOAT_EQ(quotation.get_total_quick_price(), 1100);
    EXPECT_EQ(quotation.get_total_quick_minutes(), 0u);

    quotation.enqueue();
    EXPECT_TRUE(quotation.is_empty());
    EXPECT_DOUBLE_EQ(a.get_start_time(), now);
    // Minutes are booked as seconds: 60 minutes end at now + 3600, and the next 30 run on to now +
    // 5400.
    EXPECT_DOUBLE_EQ(a.get_end_time(), now + 3600);
    EXPECT_DOUBLE_EQ(b.get_start_time(), now + 3600);
    EXPECT_DOUBLE_EQ(b.get_end_time(), now + 5400);
    EXPECT_DOUBLE_EQ(quotation.get_next_free_time(), now + 5400);

    // A second acceptance while busy books after the last job.
    MaintenanceAction& c = job(10, 1);
    quotation.add(c);
    now += 60;
    quotation.enqueue();
    // The clock stands at 100060 here, but the calendar is taken until 105400, so the later of the
    // two is the start.
    EXPECT_DOUBLE_EQ(c.get_start_time(), 100000 + 5400);

    DataContainer busy;
    quotation.save_state(busy);
    // The 10 minutes of c add 600 seconds to 105400. The time is saved only while it lies ahead of
    // the clock; once now reaches 106000 the key is left out.
    EXPECT_DOUBLE_EQ(busy.get_double("quotation.nexttime"), 100000 + 6000);
    now = 100000 + 6000;
    DataContainer free;
    quotation.save_state(free);
    EXPECT_FALSE(free.has_key("quotation.nexttime"));

    Quotation loaded;
    loaded.load_state(busy);
    EXPECT_DOUBLE_EQ(loaded.get_next_free_time(), 106000);
}

TEST_F(QuotationTest, EmptySelectionOnlyMovesTheCalendarUp)
{
    quotation.enqueue_quick();
    // Quick service takes no calendar time, so the next free time keeps its initial 0, whereas a
    // plain enqueue raises it to now even with nothing selected.
    EXPECT_DOUBLE_EQ(quotation.get_next_free_time(), 0);
    quotation.enqueue();
    EXPECT_DOUBLE_EQ(quotation.get_next_free_time(), now);
}

TEST_F(QuotationTest, GroupsReplaceAndGroupZeroRepeats)
{
    MaintenanceAction& a = job(1, 1, 3);
    MaintenanceAction& b = job(1, 1, 0);
    MaintenanceAction& c = job(1, 1, 3);
    quotation.add(a);
    quotation.add(b);
    quotation.add(c);
    // Adding c drops a, which shares group 3, and puts c at the end rather than in a's old place.
    // Group 0 is exempt from this replacement, so b can be added twice.
    auto actions = quotation.get_actions();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions.front(), &b);
    EXPECT_EQ(actions.back(), &c);
    EXPECT_FALSE(quotation.contains(a));

    quotation.add(b);
    EXPECT_EQ(quotation.get_actions().size(), 3u);
    quotation.remove(b);
    // remove() takes out one occurrence, so the other b is still selected.
    EXPECT_TRUE(quotation.contains(b));
    quotation.remove(a); // not selected: nothing
    EXPECT_EQ(quotation.get_actions().size(), 2u);
    quotation.clear();
    EXPECT_TRUE(quotation.is_empty());
}

TEST_F(QuotationTest, QuickServiceExecutesInOrder)
{
    MaintenanceAction& a = job(60, 500);
    MaintenanceAction& b = job(30, 10);
    quotation.add(a);
    quotation.add(b);
    quotation.enqueue_quick();
    EXPECT_EQ(executed, (std::vector<int>{0, 1}));
    EXPECT_TRUE(quotation.is_empty());
    EXPECT_DOUBLE_EQ(quotation.get_next_free_time(), 0);
}

TEST_F(QuotationTest, WorkerAcceptanceIsCarriedOutByTheNextUpdate)
{
    MaintenanceAction& a = job(60, 500);
    MaintenanceAction& b = job(30, 10);
    MaintenanceAction& c = job(5, 10);
    quotation.add(a);
    quotation.add(b);
    // Joining at once keeps the test deterministic: the request is complete before the next line,
    // yet it came from a thread other than the one that calls update().
    std::thread([&] { quotation.enqueue(); }).join();
    // Paid for a and b; a later change of the selection does not alter that booking.
    EXPECT_TRUE(quotation.is_empty());
    quotation.add(c);
    // -1 is the start time of a job that is not booked.
    EXPECT_EQ(a.get_start_time(), -1.0);
    EXPECT_TRUE(quotation.has_pending());
    // This second request takes c alone, since the first one already emptied the selection.
    std::thread([&] { quotation.enqueue_quick(); }).join();
    EXPECT_TRUE(executed.empty());

    quotation.update(0.1f);
    EXPECT_FALSE(quotation.has_pending());
    // Each request is carried out in its own way: a and b are booked back to back, 60 + 30 minutes
    // or 5400 seconds, while c is executed without a booking.
    EXPECT_DOUBLE_EQ(a.get_start_time(), now);
    EXPECT_DOUBLE_EQ(b.get_end_time(), now + 5400);
    EXPECT_EQ(c.get_start_time(), -1.0);
    EXPECT_EQ(executed, (std::vector<int>{2}));
    EXPECT_TRUE(quotation.is_empty());
}

TEST_F(QuotationTest, ImmediateFixDoesTheJobAtOnce)
{
    ImmediateFix fix;
    MaintenanceAction& a = job(60, 500);
    // Booked first, so that the start time of -1 below shows that add() also cancels an existing
    // booking.
    a.enqueue(now);
    fix.add(a);
    EXPECT_EQ(executed, (std::vector<int>{0}));
    EXPECT_EQ(a.get_start_time(), -1.0);
    EXPECT_TRUE(fix.is_empty());
    EXPECT_FALSE(fix.contains(a));
    EXPECT_EQ(fix.get_total_minutes(), 0u);
    EXPECT_EQ(fix.get_total_price(), 0.0f);
    EXPECT_EQ(fix.get_total_quick_price(), 0.0f);
    EXPECT_TRUE(fix.get_actions().empty());
    DataContainer state;
    fix.save_state(state);
    EXPECT_EQ(state.size(), 0u);

    TestSystem part(sim);
    FixedFailure failure("broken");
    failure.failing = true;
    part.add_failure(failure);
    part.update(0.1f);
    ASSERT_TRUE(part.is_failing());
    // The cause is switched off before the overhaul, so the checks below see the effect of the
    // repair alone.
    failure.failing = false;
    fix.add(*part.get_overhaul_action());
    EXPECT_FALSE(part.is_failing());
    EXPECT_FLOAT_EQ(part.get_status(), 1.0f);
}
