-- The mill's stock reports: yarn cartons, takas, work in process and the whole material, with
-- their work tables. Each report's section below is its own; a section adds only what its report
-- reads or fills.

-- ---- Yarn cartons: issue, carton-wise register and stock, opening carton stock ----------------

-- (end of the yarn carton section)




-- ---- Yarn consumption by ratio -----------------------------------------------------------------

-- (end of the yarn consumption section)




-- ---- Taka stock, taka stock with design numbers as columns, taka weight variation --------------

-- (end of the taka section)




-- ---- Running stock in metres and kilograms, work in process, total stock -----------------------

-- (end of the running stock section)
