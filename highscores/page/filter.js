            (() => {
                const cards = document.getElementById("filter-cards");
                const rounds = document.getElementById("filter-rounds");
                const mode = document.getElementById("filter-mode");
                const reset = document.getElementById("reset-filters");
                const rows = Array.from(document.querySelectorAll("table tbody tr"));

                const roundValues = [];
                for (const row of rows) {
                    const value = row.getAttribute("data-rounds");
                    if (value !== null && !roundValues.includes(value)) {
                        roundValues.push(value);
                    }
                }
                roundValues.sort((a, b) => Number(a) - Number(b));
                for (const value of roundValues) {
                    const option = document.createElement("option");
                    option.value = value;
                    option.textContent = value;
                    rounds.appendChild(option);
                }

                const matches = (menu, row, attribute) => menu.value === "" || menu.value === row.getAttribute(attribute);
                const applyFilters = () => {
                    for (const row of rows) {
                        const shown = matches(cards, row, "data-cards")
                            && matches(rounds, row, "data-rounds")
                            && matches(mode, row, "data-mode");
                        row.style.display = shown ? "" : "none";
                    }
                };

                for (const menu of [cards, rounds, mode]) {
                    menu.addEventListener("change", applyFilters);
                }
                reset.addEventListener("click", () => {
                    cards.value = "";
                    rounds.value = "";
                    mode.value = "";
                    applyFilters();
                });
            })();
