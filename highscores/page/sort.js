            (() => {
                const body = document.querySelector("table tbody");
                const headings = Array.from(document.querySelectorAll("th[data-sort]"));
                const numericKeys = ["time", "failures", "cards", "rounds"];
                const directions = {};
                for (const heading of headings) {
                    directions[heading.getAttribute("data-sort")] = "asc";
                }

                const compare = (a, b, key) => {
                    const first = a.getAttribute("data-" + key) ?? "";
                    const second = b.getAttribute("data-" + key) ?? "";
                    if (numericKeys.includes(key)) {
                        return Number(first) - Number(second);
                    }
                    const x = first.toLowerCase();
                    const y = second.toLowerCase();
                    return x < y ? -1 : (x > y ? 1 : 0);
                };

                for (const heading of headings) {
                    heading.addEventListener("click", () => {
                        const key = heading.getAttribute("data-sort");
                        const direction = directions[key] === "asc" ? "desc" : "asc";
                        directions[key] = direction;
                        for (const other of headings) {
                            other.classList.remove("sorted-asc", "sorted-desc");
                        }
                        heading.classList.add(direction === "asc" ? "sorted-asc" : "sorted-desc");
                        const sign = direction === "asc" ? 1 : -1;
                        const rows = Array.from(body.rows);
                        rows.sort((a, b) => sign * compare(a, b, key));
                        for (const row of rows) {
                            body.appendChild(row);
                        }
                    });
                }
            })();
