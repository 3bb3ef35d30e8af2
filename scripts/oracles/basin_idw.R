# Reference values of the basin module's interpolation between positioned databases:
# inverse-distance weighting of power 1 over the six nearest sites, as gstat computes it
# (gstat::idw with idp = 1 and nmax = 6). 40 sites and 200 query points drawn with a fixed
# seed, so no query lies at equal distances from two candidate sites in practice.
# Writes basin/data/tests/oracle/BasinIdw.inc.
source(file.path(Sys.getenv("ORACLE_DIR", "scripts/oracles"), "oracle_common.R"))
suppressPackageStartupMessages(library(gstat))

set.seed(20261228)
sites <- data.frame(x = round(runif(40, 0, 10000), 3), y = round(runif(40, 0, 10000), 3),
                    v = round(runif(40, 0.1, 0.7), 6))
queries <- data.frame(x = runif(200, -1000, 11000), y = runif(200, -1000, 11000))
result <- gstat::idw(v ~ 1, locations = ~ x + y, data = sites, newdata = queries, idp = 1, nmax = 6,
                     debug.level = 0)

w <- oracle_open("basin/data/tests/oracle/BasinIdw.inc", "basin_idw.R", c("gstat"),
                 c("Sites: x, y, value. Queries: x, y, the weighted value of the six nearest sites."))
oracle_doubles(w, "kIdwSites", as.vector(t(as.matrix(sites))))
oracle_doubles(w, "kIdwQueries", as.vector(t(cbind(queries$x, queries$y, result$var1.pred))))
oracle_close(w)
