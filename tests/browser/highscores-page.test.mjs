// Checks the exported highscore page in headless Chromium:
//   node highscores-page.test.mjs <page with records> <page without records>
// Prints PASS or FAIL per check and exits non-zero when any check fails.
import assert from "node:assert/strict";
import { pathToFileURL } from "node:url";
import { chromium } from "playwright-core";

const [pagePath, emptyPagePath] = process.argv.slice(2);
if (!pagePath || !emptyPagePath) {
    console.log("usage: node highscores-page.test.mjs <page> <empty page>");
    process.exit(2);
}
const pageUrl = pathToFileURL(pagePath).href;
const emptyPageUrl = pathToFileURL(emptyPagePath).href;

// The fixture written by write_fixture_pages, in export order (layout, rounds, time, failures).
const xss = "<img src=x onerror=alert(1)>";
const all = ["Ärger", "Anna", "bob", "Cem vs Dana", xss, "Zoë", "Eve vs Finn"];

const checks = [];
const check = (name, url, fn) => checks.push({ name, url, fn });

const playerColumn = (page) => page.$$eval("tbody tr", (rows) => rows.map((r) => r.cells[0].textContent));
const visiblePlayers = (page) =>
    page.$$eval("tbody tr", (rows) => rows.filter((r) => getComputedStyle(r).display !== "none").map((r) => r.cells[0].textContent));
const menuValues = (page) => page.$$eval("select", (menus) => menus.map((m) => m.value));
const sortMarks = (page) =>
    page.$$eval("th[data-sort]", (headings) =>
        headings.map((h) => `${h.dataset.sort}:${h.className || "-"}:${getComputedStyle(h, "::after").content}`));

check("rounds menu lists each round count once, in numeric order", pageUrl, async (page) => {
    const options = await page.$$eval("#filter-rounds option", (list) => list.map((o) => [o.value, o.textContent]));
    assert.deepEqual(options, [["", "Alle"], ["1", "1"], ["2", "2"], ["10", "10"]]);
});

check("every row is shown at first", pageUrl, async (page) => {
    assert.deepEqual(await visiblePlayers(page), all);
});

check("layout filter", pageUrl, async (page) => {
    await page.selectOption("#filter-cards", "2");
    assert.deepEqual(await visiblePlayers(page), ["Cem vs Dana", xss]);
    await page.selectOption("#filter-cards", "6");
    assert.deepEqual(await visiblePlayers(page), ["Eve vs Finn"]);
    await page.selectOption("#filter-cards", "5");
    assert.deepEqual(await visiblePlayers(page), []);
});

check("rounds filter", pageUrl, async (page) => {
    await page.selectOption("#filter-rounds", "10");
    assert.deepEqual(await visiblePlayers(page), [xss, "Eve vs Finn"]);
    await page.selectOption("#filter-rounds", "1");
    assert.deepEqual(await visiblePlayers(page), ["Ärger", "Anna", "Zoë"]);
});

check("mode filter", pageUrl, async (page) => {
    await page.selectOption("#filter-mode", "versus");
    assert.deepEqual(await visiblePlayers(page), ["Cem vs Dana", "Eve vs Finn"]);
    await page.selectOption("#filter-mode", "solo");
    assert.deepEqual(await visiblePlayers(page), ["Ärger", "Anna", "bob", xss, "Zoë"]);
});

check("filters combine, and the reset button clears them all", pageUrl, async (page) => {
    await page.selectOption("#filter-cards", "1");
    await page.selectOption("#filter-mode", "solo");
    await page.selectOption("#filter-rounds", "2");
    assert.deepEqual(await visiblePlayers(page), ["bob"]);
    await page.click("#reset-filters");
    assert.deepEqual(await menuValues(page), ["", "", ""]);
    assert.deepEqual(await visiblePlayers(page), all);
});

check("time heading: first click longest first with ▼, second click shortest first with ▲", pageUrl, async (page) => {
    await page.click("th[data-sort=time]");
    assert.deepEqual(await playerColumn(page), ["bob", "Cem vs Dana", "Anna", "Zoë", "Eve vs Finn", xss, "Ärger"]);
    assert.deepEqual(await sortMarks(page), ['player:-:"↕"', 'time:sorted-desc:" ▼"', 'failures:-:"↕"']);
    await page.click("th[data-sort=time]");
    assert.deepEqual(await playerColumn(page), ["Ärger", xss, "Eve vs Finn", "Anna", "Zoë", "Cem vs Dana", "bob"]);
    assert.deepEqual(await sortMarks(page), ['player:-:"↕"', 'time:sorted-asc:" ▲"', 'failures:-:"↕"']);
});

check("failures heading sorts by failed attempts and by score difference alike", pageUrl, async (page) => {
    await page.click("th[data-sort=failures]");
    assert.deepEqual(await playerColumn(page), ["Zoë", "Eve vs Finn", "Anna", "Cem vs Dana", xss, "Ärger", "bob"]);
    assert.deepEqual(await sortMarks(page), ['player:-:"↕"', 'time:-:"↕"', 'failures:sorted-desc:" ▼"']);
    await page.click("th[data-sort=failures]");
    assert.deepEqual(await playerColumn(page), ["bob", "Ärger", "Cem vs Dana", xss, "Anna", "Eve vs Finn", "Zoë"]);
    assert.deepEqual(await sortMarks(page), ['player:-:"↕"', 'time:-:"↕"', 'failures:sorted-asc:" ▲"']);
});

check("player heading compares lower-cased text by character codes", pageUrl, async (page) => {
    await page.click("th[data-sort=player]");
    assert.deepEqual(await playerColumn(page), ["Ärger", "Zoë", "Eve vs Finn", "Cem vs Dana", "bob", "Anna", xss]);
    assert.deepEqual(await sortMarks(page), ['player:sorted-desc:" ▼"', 'time:-:"↕"', 'failures:-:"↕"']);
    await page.click("th[data-sort=player]");
    assert.deepEqual(await playerColumn(page), [xss, "Anna", "bob", "Cem vs Dana", "Eve vs Finn", "Zoë", "Ärger"]);
    assert.deepEqual(await sortMarks(page), ['player:sorted-asc:" ▲"', 'time:-:"↕"', 'failures:-:"↕"']);
});

check("each heading keeps its own direction; another heading starts descending", pageUrl, async (page) => {
    await page.click("th[data-sort=time]"); // time: desc
    await page.click("th[data-sort=time]"); // time: asc
    await page.click("th[data-sort=player]"); // player starts at desc, time loses its mark
    assert.deepEqual(await sortMarks(page), ['player:sorted-desc:" ▼"', 'time:-:"↕"', 'failures:-:"↕"']);
    await page.click("th[data-sort=time]"); // time goes on from asc to desc
    assert.deepEqual(await sortMarks(page), ['player:-:"↕"', 'time:sorted-desc:" ▼"', 'failures:-:"↕"']);
    // Equal times keep the order the player sort left them in: Zoë before Anna.
    assert.deepEqual(await playerColumn(page), ["bob", "Cem vs Dana", "Zoë", "Anna", "Eve vs Finn", xss, "Ärger"]);
});

check("rows hidden by a filter stay hidden after a sort", pageUrl, async (page) => {
    await page.selectOption("#filter-mode", "solo");
    await page.click("th[data-sort=time]");
    assert.deepEqual(await visiblePlayers(page), ["bob", "Anna", "Zoë", xss, "Ärger"]);
    assert.equal((await playerColumn(page)).length, all.length);
    await page.selectOption("#filter-rounds", "10");
    await page.click("th[data-sort=failures]");
    assert.deepEqual(await visiblePlayers(page), [xss]);
    await page.click("#reset-filters");
    assert.deepEqual(await visiblePlayers(page), ["Zoë", "Eve vs Finn", "Anna", "Cem vs Dana", xss, "Ärger", "bob"]);
});

check("a player name with markup shows as text and runs nothing", pageUrl, async (page) => {
    await page.waitForLoadState("load");
    assert.equal(await page.$$eval("img", (images) => images.length), 0);
    const row = await page.$$eval("tbody tr", (rows, name) => {
        const r = rows.find((x) => x.cells[0].textContent === name);
        return r && { player: r.getAttribute("data-player"), html: r.cells[0].innerHTML };
    }, xss);
    assert.ok(row, "the row is there");
    assert.equal(row.player, xss.toLowerCase());
    assert.equal(row.html, "&lt;img src=x onerror=alert(1)&gt;");
});

check("styles follow the page's style sheet", pageUrl, async (page) => {
    const styles = await page.evaluate(() => {
        const css = (selector, property, pseudo) => getComputedStyle(document.querySelector(selector), pseudo)[property];
        return {
            bodyPadding: css("body", "padding"),
            wrapWidth: css(".wrap", "maxWidth"),
            tableRadius: css(".table-wrap", "borderRadius"),
            headingWeight: css("th", "fontWeight"),
            cellNoWrap: css("tbody td:nth-child(2)", "whiteSpace"),
            sortCursor: css("th[data-sort]", "cursor"),
            filtersDisplay: css(".filters", "display"),
            selectWidth: css(".filters select", "minWidth"),
            buttonAlign: css(".filters button", "alignSelf"),
            lang: document.documentElement.lang,
        };
    });
    assert.deepEqual(styles, {
        bodyPadding: "32px",
        wrapWidth: "1000px",
        tableRadius: "14px",
        headingWeight: "600",
        cellNoWrap: "nowrap",
        sortCursor: "pointer",
        filtersDisplay: "flex",
        selectWidth: "140px",
        buttonAlign: "flex-end",
        lang: "en",
    });
});

check("without results: one placeholder row and only \"Alle\" in the rounds menu", emptyPageUrl, async (page) => {
    const body = await page.$$eval("tbody tr", (rows) => rows.map((r) => [r.cells.length, r.cells[0].colSpan, r.textContent.trim()]));
    assert.deepEqual(body, [[1, 6, "No highscores yet"]]);
    const options = await page.$$eval("#filter-rounds option", (list) => list.map((o) => o.value));
    assert.deepEqual(options, [""]);
    await page.click("th[data-sort=time]");
    await page.selectOption("#filter-mode", "solo");
    assert.equal(await page.$$eval("tbody tr", (rows) => rows.length), 1);
});

const runningAsRoot = process.getuid?.() === 0;
const browser = await chromium.launch({
    executablePath: "/usr/bin/chromium",
    headless: true,
    chromiumSandbox: !runningAsRoot, // Chromium's sandbox refuses to start as root
    args: ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
           "--disable-component-update", "--disable-sync"],
});

let failures = 0;
try {
    for (const { name, url, fn } of checks) {
        // A fresh context per check: a new, empty profile and nothing left from the check before.
        const context = await browser.newContext();
        const page = await context.newPage();
        const problems = [];
        page.on("dialog", async (dialog) => {
            problems.push(`the page opened a ${dialog.type()} dialog: ${dialog.message()}`);
            await dialog.dismiss();
        });
        page.on("pageerror", (error) => problems.push(`script error: ${error.message}`));
        try {
            await page.goto(url);
            await fn(page);
            assert.deepEqual(problems, []);
            console.log(`PASS  ${name}`);
        } catch (error) {
            failures += 1;
            console.log(`FAIL  ${name}\n      ${String(error.message).split("\n").join("\n      ")}`);
        } finally {
            await context.close();
        }
    }
} finally {
    await browser.close();
}

console.log(failures === 0 ? `All ${checks.length} browser checks passed`
                           : `${failures} of ${checks.length} browser checks FAILED`);
process.exit(failures === 0 ? 0 : 1);
