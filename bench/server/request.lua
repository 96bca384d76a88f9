-- Conversion requests, the same for every server: the bodies come one per line from the file that
-- BENCH_BODY names, each with the key of an install of its own, and are sent in turn. At the
-- end, one machine-readable line for the report.
local bodies = {}
for line in io.lines(os.getenv("BENCH_BODY")) do
    if #line > 0 then
        bodies[#bodies + 1] = line
    end
end
local next = 0
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/json"
wrk.body = bodies[1]

function request()
    next = next % #bodies + 1
    return wrk.format(nil, nil, nil, bodies[next])
end

function done(summary, latency, requests)
    io.write(string.format("RESULT requests=%d seconds=%.3f p50us=%d p99us=%d errors=%d\n",
        summary.requests, summary.duration / 1e6, latency:percentile(50), latency:percentile(99),
        summary.errors.status + summary.errors.connect + summary.errors.read + summary.errors.write +
        summary.errors.timeout))
end
