// The service a developer might write instead of plumcrest-server: Node's http module, one JSON
// body in, chrono-node for the dates, an answer in the same shape as ours. No store, no keys.
'use strict';
const http = require('http');
const chrono = require('chrono-node');

const pad = (n) => String(n).padStart(2, '0');
const day = (d) => `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
const time = (d) => `${pad(d.getHours())}:${pad(d.getMinutes())}`;

function convert(request) {
    const reference = new Date(`${request.referenceDate}T12:00:00`);
    const [found] = chrono.parse(request.text, reference, { forwardDate: true });
    if (!found) {
        return { success: true, user_message: 'No date found.' };
    }
    const start = found.start.date();
    const end = found.end ? found.end.date() : new Date(start.getTime() + 3600 * 1000);
    const title = (request.text.slice(0, found.index) + request.text.slice(found.index + found.text.length))
        .replace(/\s+/g, ' ').trim().slice(0, 80);
    return {
        success: true,
        details: {
            title, description: request.text, location: '',
            startDate: day(start), startTime: found.start.isCertain('hour') ? time(start) : '',
            endDate: day(end), endTime: found.start.isCertain('hour') ? time(end) : '',
            timeZone: request.referenceTimezone,
        },
    };
}

const server = http.createServer((req, res) => {
    const chunks = [];
    req.on('data', (chunk) => chunks.push(chunk));
    req.on('end', () => {
        let status = 200;
        let body;
        try {
            body = JSON.stringify(convert(JSON.parse(Buffer.concat(chunks).toString('utf8'))));
        } catch (error) {
            status = 400;
            body = 'The request is not valid.';
        }
        res.writeHead(status, { 'Content-Type': status === 200 ? 'application/json' : 'text/plain; charset=utf-8' });
        res.end(body);
    });
});
server.keepAliveTimeout = 10000;
server.listen(Number(process.argv[2]), '127.0.0.1', () => console.error(`peer listening on ${server.address().port}`));
process.on('SIGTERM', () => server.close(() => process.exit(0)));
