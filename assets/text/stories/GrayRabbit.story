left Mayor = MC
right Slate = GrayRabbit
right Pip = Rabbit

[GrayRabbitLv1]
Slate: I'm here for the grand opening. | 개장식 보러 왔는데요.
Mayor: That was quite a while ago. | 그거 한참 전에 끝났어요.
Slate: Good. Missed the speeches. | 잘됐네요. 축사는 안 들어도 되니까요.
Pip: Slate! You said you were right behind me! That was in SPRING! | 느루야! 바로 뒤따라온다며! 그게 봄이었어!
Slate: My sister. Same litter. I was born the following week. | 누나예요. 한배에서 났는데 저만 그다음 주에 나왔죠.
Slate: I'll have a look at the stalls. Ah. They're shutting. | 노점이나 구경할게요. 아. 닫네요.

[GrayRabbitLv4]
Slate: Sorry I'm late for our three o'clock. | 세 시 약속에 늦어서 미안해요.
Mayor: It's only five past! | 겨우 오 분 지났는데요!
Slate: Yesterday's. | 어제 세 시요.
? Is your watch broken? | 시계가 고장 났어요?
? What keeps you? | 뭐 하다가 늦는 거예요?
Slate: I always set off early. Then there's a spider, starting a web. | 늘 일찍 나서요. 근데 거미가 줄을 치기 시작해요.
Mayor: And you stop to look. | 그걸 구경하는군요.
Slate: It seems rude to leave before the end. | 중간에 일어나면 실례 같아서요.

[GrayRabbitLv7]
Slate: Pip's run thirty-two races. I've been to all of them. | 누나는 경주를 서른두 번 했어요. 저는 다 갔고요.
Mayor: That's loyal of you. | 의리 있네요.
Slate: I've seen thirty-two people sweeping up. | 청소하는 것만 서른두 번 봤죠.
Slate: She always looks round at the finish. That's why she comes second. | 누나는 결승선 앞에서 꼭 객석을 돌아봐요. 그래서 이등이에요.
Mayor: She's looking for you? | 느루 씨를 찾는 거예요?
Slate: So I'm told. I'm devastated. This is my devastated face. | 그렇대요. 가슴이 찢어져요. 이게 가슴 찢어지는 표정이에요.
? When is the next race? | 다음 경주는 언제예요?
? Let me help you get there. | 제가 제시간에 데려다줄게요.
Slate: It's on Sunday. Don't tell me when to set off, though. I'd only believe you. | 일요일이요. 근데 언제 나서라고는 말하지 마세요. 곧이곧대로 믿으니까요.

[GrayRabbitLv10]
Slate: Well. Missed it. Wednesday at noon, you said. I passed a very good caterpillar. | 놓쳤네요. 수요일 정오랬죠. 오다가 굉장한 애벌레를 만나서요.
Mayor: And what day is it now? | 그래서 오늘이 무슨 요일이죠?
Slate: Sunday. Why is everyone still here? Why is that ribbon in one piece? | 일요일이네요. 왜 다들 아직 있죠? 결승 테이프는 왜 멀쩡하고요?
? I lied about Wednesday. | 수요일이라는 건 거짓말이었어요.
? I allowed four days for caterpillars. | 애벌레 몫으로 나흘 잡아 뒀어요.
Slate: So this is a beginning. I've never seen one. It's very tidy. | 이게 시작이라는 거군요. 처음 봐요. 깔끔하네요.
Mayor: They're off! Here she comes. Quick, before she looks round! | 출발했어요! 저기 와요. 돌아보기 전에, 얼른요!
Slate: Pip. I'm here. In front. Keep going. | 누나. 나 여기 있어. 앞에. 그냥 달려.
Pip: SLATE? You came! You came you came you came! | 느루? 왔구나! 왔어, 왔어, 왔어!
Mayor: She's run straight off the track to hug you. | 트랙을 벗어나서 곧장 안기러 왔네요.
Pip: Ninth! I came ninth! It's the best race I ever ran! | 9등! 나 9등 했어! 내 인생 최고의 경주야!
Slate: Thanks, Mayor. This is my overjoyed face. | 고마워요, 촌장님. 이게 벅찬 표정이에요.
Slate: The smile should be along by Thursday. | 미소는 목요일쯤 도착할 거예요.
